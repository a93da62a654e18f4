#include "calc/recalculate.hpp"

#include <bitset>
#include <cmath>
#include <string>

namespace calc {
namespace {

// PI is the 15-digit decimal on purpose: the results are those of the hand check, which uses it.
constexpr double kPi = 3.14159265358979;
// Manning's velocity grows with the hydraulic radius to this power.
constexpr double kManningExponent = 2.0 / 3.0;
// The Froude number's 1 / sqrt(g), as the hand check rounds it.
constexpr double kFroudeFactor = 0.319;

// One recalculation over a sheet. Each step writes its box before the next step starts, so a
// later step reads the texts this run has just written.
//
// The first value that is not finite where the run must write or use it fails the run: from
// then on nothing is written, and the steps that follow compute on without effect. Failing this
// way rather than by an exception keeps the core free of exceptions, which the browser build
// leaves out.
class SectionRun {
 public:
  SectionRun(BoxSheet& sheet, std::string_view decimalSeparator)
      : sheet_(sheet), separator_(decimalSeparator) {}

  void Execute() {
    const double diameter = Input(kDiameter);
    const double theta = Input(kAngle) * kPi / 180;
    WriteFixed(kAngleInRadians, theta);

    const double sinTheta = std::sin(theta);
    const double sinHalfTheta = std::sin(theta / 2);
    // The formulas' own fractions: a division by a power of two is exact.
    const double area = diameter * diameter * ((theta - sinTheta) / 8);
    WriteFixed(kArea, area);
    WriteFixed(kWettedPerimeter, theta / 2 * diameter);

    double hydraulicRadius = 0;
    if (theta == 0) {
      Write(kHydraulicRadius, kInfinito);
    } else {
      hydraulicRadius = (1 - sinTheta / theta) / 4 * diameter;
      WriteFixed(kHydraulicRadius, hydraulicRadius);
    }

    WriteFixed(kSurfaceWidth, sinHalfTheta * diameter);
    double hydraulicDepth = 0;
    if (ReadBack(kSurfaceWidth) == 0) {
      Write(kHydraulicDepth, kInfinito);
    } else {
      hydraulicDepth = (theta - sinTheta) / 8 / sinHalfTheta * diameter;
      WriteFixed(kHydraulicDepth, hydraulicDepth);
    }

    WriteFixed(kWaterDepth, diameter / 2 * (1 - std::cos(theta / 2)));
    Write(kHydraulicRadiusCopy, Result(kHydraulicRadius));
    Write(kAreaCopy, Result(kArea));

    const double roughness = Input(kRoughness);
    const double slope = Input(kSlope);
    if (roughness == 0 || Result(kHydraulicDepth) == kInfinito ||
        Result(kHydraulicRadius) == kInfinito) {
      for (const Box box : kFlow) {
        Write(box, "");
      }
      return;
    }

    const double slopeFactor = std::sqrt(slope / 100);
    const double velocity =
        std::pow(hydraulicRadius, kManningExponent) * (1 / roughness) * slopeFactor;
    WriteFixed(kVelocity, velocity);
    WriteFixed(kDischarge, velocity * area);
    WriteFixed(kFroudeNumber, velocity * kFroudeFactor / std::sqrt(hydraulicDepth));
    const double utilisation = ReadBack(kWaterDepth) / diameter * 100;
    if (FiniteSoFar(utilisation)) {
      Write(kUtilisation, FormatGeneral(utilisation, separator_));
    }
  }

  bool Failed() const { return failed_; }

  // Empties every result box but the section factor and the utilisation that this run has not
  // written, so that no result of an earlier run stands beside the new inputs.
  void EmptyUnwrittenResults() {
    for (const Box box : kResults) {
      if (box != kSectionFactor && box != kUtilisation && !Written(box)) {
        Put(box, "");
      }
    }
  }

 private:
  // Fails the run at the first value that is not finite; true while the run has not failed, by
  // this value or before.
  bool FiniteSoFar(double value) {
    failed_ = failed_ || !std::isfinite(value);
    return !failed_;
  }

  double Input(Box box) {
    const std::optional<double> value = ReadInput(sheet_.Text(box));
    failed_ = failed_ || !value;
    return value.value_or(0);
  }

  std::string Result(Box box) const { return sheet_.Text(box); }

  double ReadBack(Box box) {
    const double value = ReadDisplayed(Result(box), separator_);
    FiniteSoFar(value);
    return value;
  }

  bool Written(Box box) const { return written_[static_cast<std::size_t>(box.index)]; }

  void Write(Box box, std::string_view text) {
    if (!failed_) {
      Put(box, text);
    }
  }

  void WriteFixed(Box box, double value) {
    if (FiniteSoFar(value)) {
      Put(box, FormatFixed4(value, separator_));
    }
  }

  void Put(Box box, std::string_view text) {
    sheet_.SetText(box, text);
    written_[static_cast<std::size_t>(box.index)] = true;
  }

  BoxSheet& sheet_;
  std::string_view separator_;
  std::bitset<kResultCount> written_;
  bool failed_ = false;
};

}  // namespace

void Recalculate(BoxSheet& sheet, std::string_view decimalSeparator) {
  SectionRun run(sheet, decimalSeparator);
  run.Execute();
  if (run.Failed()) {
    run.EmptyUnwrittenResults();
  }
}

}  // namespace calc

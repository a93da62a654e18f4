/*
 * Checks that when a step of Recalculate fails, the result boxes written before it keep numbers
 * and the rest are emptied. The section factor and utilisation boxes must keep their earlier
 * texts, and a later valid run must still succeed. Each FailingRun pairs four input texts with how
 * far along kWriteOrder the run got.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "calc/number_text.hpp"
#include "calc/recalculate.hpp"
#include "tests/support/named_input_sheet.hpp"

namespace calc {
namespace {

using testing::InputTexts;
using testing::NamedInputSheet;

// The result boxes in the order a run writes them; the utilisation comes last, and only with a
// flow.
constexpr std::array kWriteOrder = {
    kAngleInRadians, kArea,           kWettedPerimeter, kHydraulicRadius,
    kSurfaceWidth,   kHydraulicDepth, kWaterDepth,      kHydraulicRadiusCopy,
    kAreaCopy,       kVelocity,       kDischarge,       kFroudeNumber,
};

struct FailingRun {
  const char* what;
  InputTexts inputs;
  std::size_t written;  // how many boxes of kWriteOrder the run wrote before failing
};

// A count of 0 means the first step failed, 1 that the area failed after the angle, 9 that a
// Manning step failed after the geometry, and 11 that only the Froude number failed.
const FailingRun kFailingRuns[] = {
    {"diameter beyond the double range", {"1E400", "120", "0.009", "1.00"}, 0},
    {"angle in radians overflows", {"0.20", "1E308", "0.009", "1.00"}, 0},
    {"diameter squared overflows", {"1E200", "120", "0.009", "1.00"}, 1},
    {"slope beyond the double range", {"0.20", "120", "0.009", "1E400"}, 9},
    {"roughness beyond the double range", {"0.20", "120", "1E999", "1.00"}, 9},
    {"square root of a negative slope", {"0.20", "120", "0.009", "-1"}, 9},
    {"negative hydraulic radius to the power 2/3", {"-0.20", "120", "0.009", "1.00"}, 9},
    {"one over a tiny roughness overflows", {"0.20", "120", "1E-320", "1.00"}, 9},
    {"square root of a negative hydraulic depth", {"0.20", "400", "0.009", "1.00"}, 11},
    {"zero hydraulic depth under a visible width", {"1E12", "1E-10", "0.009", "1.00"}, 11},
};

// Lets gtest print a parameter by its description rather than by its bytes.
void PrintTo(const FailingRun& run, std::ostream* out) {
  *out << run.what;
}

// A text counts as a number when ReadDisplayed does not give NaN for it.
bool IsNumberText(const std::string& text) {
  return !std::isnan(ReadDisplayed(text));
}

class FailingRunTest : public ::testing::TestWithParam<FailingRun> {};

TEST_P(FailingRunTest, KeepsWhatItWroteAndEmptiesTheRest) {
  const FailingRun& run = GetParam();
  NamedInputSheet sheet(run.inputs);
  // Markers left in every box show whether the run emptied or overwrote it; an untouched box would
  // still hold its marker.
  sheet.FillResults("earlier run");
  sheet[kSectionFactor] = "section factor";
  sheet[kUtilisation] = "prior K";

  Recalculate(sheet);

  for (std::size_t step = 0; step < kWriteOrder.size(); ++step) {
    const std::string& text = sheet[kWriteOrder[step]];
    SCOPED_TRACE("R(" + std::to_string(kWriteOrder[step].index) + ") \"" + text + "\"");
    if (step < run.written) {
      // A written box holds either a number or kInfinito.
      EXPECT_TRUE(IsNumberText(text) || text == kInfinito);
    } else {
      EXPECT_EQ(text, "");
    }
  }
  EXPECT_EQ(sheet[kSectionFactor], "section factor");
  EXPECT_EQ(sheet[kUtilisation], "prior K");

  // A valid run after a failure must recover fully: 120 degrees * pi / 180 = 2.0944 radians.
  sheet.SetInputs({"0.20", "120", "0.009", "1.00"});
  Recalculate(sheet);
  EXPECT_EQ(sheet[kAngleInRadians], "2.0944");
  EXPECT_EQ(sheet[kFroudeNumber], "1.7899");
  EXPECT_EQ(sheet[kUtilisation], "25");
}

INSTANTIATE_TEST_SUITE_P(Points, FailingRunTest, ::testing::ValuesIn(kFailingRuns));

TEST(FailingRun, StopsAtTheFailingStepWithThisRunsResults) {
  NamedInputSheet slope({"0.20", "120", "0.009", "-1"});
  Recalculate(slope);
  const auto& results = slope.ResultTexts();
  // Keeping only the results before the velocity's index leaves the geometry, which the negative
  // slope does not reach.
  const std::vector<std::string> geometry(results.begin(), results.begin() + kVelocity.index);
  EXPECT_EQ(geometry, (std::vector<std::string>{"2.0944", "0.0061", "0.2094", "0.0293", "0.1732",
                                                "0.0355", "", "0.0500", "0.0293", "0.0061"}));

  NamedInputSheet angle({"0.20", "400", "0.009", "1.00"});
  angle[kUtilisation] = "prior K";
  Recalculate(angle);
  // At 400 degrees the velocity and discharge still come out, but the Froude number's square root
  // fails, so the utilisation keeps its earlier text.
  EXPECT_EQ(angle[kHydraulicDepth].front(), '-')
      << "the hydraulic depth is negative past 360 degrees";
  EXPECT_TRUE(IsNumberText(angle[kVelocity]));
  EXPECT_TRUE(IsNumberText(angle[kDischarge]));
  EXPECT_EQ(angle[kFroudeNumber], "");
  EXPECT_EQ(angle[kUtilisation], "prior K");
}

}  // namespace
}  // namespace calc

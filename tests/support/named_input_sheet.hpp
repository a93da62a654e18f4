#pragma once

#include <string>
#include <string_view>

#include "calc/plain_sheet.hpp"

namespace calc::testing {

// The texts of the four input boxes, by name.
struct InputTexts {
  std::string diameter;
  std::string angle;
  std::string roughness;
  std::string slope;

  bool operator==(const InputTexts&) const = default;
};

// The plain sheet, standing in for the window's boxes, with the inputs set and read by name.
class NamedInputSheet : public PlainSheet {
 public:
  NamedInputSheet() = default;
  explicit NamedInputSheet(const InputTexts& inputs) { SetInputs(inputs); }

  void SetInputs(const InputTexts& inputs) {
    (*this)[kDiameter] = inputs.diameter;
    (*this)[kAngle] = inputs.angle;
    (*this)[kRoughness] = inputs.roughness;
    (*this)[kSlope] = inputs.slope;
  }

  void FillResults(std::string_view text) {
    for (const Box box : kResults) {
      (*this)[box] = text;
    }
  }

  InputTexts Inputs() const {
    return {(*this)[kDiameter], (*this)[kAngle], (*this)[kRoughness], (*this)[kSlope]};
  }
};

}  // namespace calc::testing

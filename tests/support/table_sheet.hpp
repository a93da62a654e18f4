/*
 * Keeps a BoxSheet in two string arrays so the calculation can be tested without a window. D boxes
 * map to inputs_ and R boxes to results_, each by the box's index. InputTexts carries the four
 * input texts in through SetInputs and back out through Inputs. ResultTexts hands over all results
 * at once.
 */
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/box_sheet.hpp"

namespace calc::testing {

// The texts of the four input boxes, by name.
struct InputTexts {
  std::string diameter;
  std::string angle;
  std::string roughness;
  std::string slope;

  bool operator==(const InputTexts&) const = default;
};

// A sheet over plain arrays, standing in for the window's boxes.
class TableSheet : public BoxSheet {
 public:
  using Results = std::array<std::string, kResultCount>;

  TableSheet() = default;
  explicit TableSheet(const InputTexts& inputs) { SetInputs(inputs); }

  void SetInputs(const InputTexts& inputs) {
    (*this)[kDiameter] = inputs.diameter;
    (*this)[kAngle] = inputs.angle;
    (*this)[kRoughness] = inputs.roughness;
    (*this)[kSlope] = inputs.slope;
  }

  // Chooses the array by box.array. at() throws std::out_of_range for an index past the array's
  // size, and Slot throws for D(2), so a box with no slot fails at once.
  std::string& operator[](Box box) {
    return box.array == BoxArray::R ? results_.at(Slot(box)) : inputs_.at(Slot(box));
  }
  const std::string& operator[](Box box) const {
    return box.array == BoxArray::R ? results_.at(Slot(box)) : inputs_.at(Slot(box));
  }

  // R(0) to R(13), in index order.
  const Results& ResultTexts() const { return results_; }
  // Copies the same text into each of the kResultCount result slots.
  void FillResults(std::string_view text) { results_.fill(std::string(text)); }

  InputTexts Inputs() const {
    return {(*this)[kDiameter], (*this)[kAngle], (*this)[kRoughness], (*this)[kSlope]};
  }

  std::string Text(Box box) const override { return (*this)[box]; }
  void SetText(Box box, std::string_view text) override { (*this)[box] = std::string(text); }

 private:
  static std::size_t Slot(Box box) {
    // No input box is D(2), so it is refused here even though index 2 may lie within inputs_.
    if (box.array == BoxArray::D && box.index == 2) {
      throw std::out_of_range("there is no D(2)");
    }
    return static_cast<std::size_t>(box.index);
  }

  std::array<std::string, kInputSlots> inputs_;
  Results results_;
};

}  // namespace calc::testing

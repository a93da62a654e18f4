#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/box_sheet.hpp"

namespace calc {

// The texts of the boxes in plain arrays: the sheet of whatever keeps them without a window, as
// a page's core, a generator or a test does. A box that the sheet does not hold, D(2) among them,
// throws std::out_of_range.
class PlainSheet : public BoxSheet {
 public:
  using Results = std::array<std::string, kResultCount>;

  std::string& operator[](Box box) { return Slot(box); }
  const std::string& operator[](Box box) const { return const_cast<PlainSheet&>(*this).Slot(box); }

  // R(0) to R(13), in index order.
  const Results& ResultTexts() const { return results_; }

  std::string Text(Box box) const override { return (*this)[box]; }
  void SetText(Box box, std::string_view text) override { Slot(box).assign(text); }

 private:
  std::string& Slot(Box box) {
    if (box.array == BoxArray::D && box.index == 2) {
      throw std::out_of_range("there is no D(2)");
    }
    const auto at = static_cast<std::size_t>(box.index);
    return box.array == BoxArray::R ? results_.at(at) : inputs_.at(at);
  }

  std::array<std::string, kInputSlots> inputs_;
  Results results_;
};

}  // namespace calc

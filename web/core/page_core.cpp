// The core as the page calls it: the texts of the boxes, kept in the module's memory, and the
// recalculation over them. Texts pass as UTF-8: the page writes one into the buffer that
// calculo_text_buffer hands out, then names its box; it reads a box's text by address and length.
// A box is its array (0 for D, 1 for R) and its index; calls that name no box do nothing.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "calc/box_sheet.hpp"
#include "calc/boxes.hpp"
#include "calc/recalculate.hpp"

namespace {

// The box of the sheet that the page names by array and index, or nothing: there is no D(2).
std::optional<calc::Box> NamedBox(int array, int index) {
  const auto named = [index](calc::Box box) { return box.index == index; };
  if (array == 0) {
    const auto found = std::find_if(calc::kInputs.begin(), calc::kInputs.end(), named);
    return found != calc::kInputs.end() ? std::optional(*found) : std::nullopt;
  }
  if (array == 1 && index >= 0 && index < calc::kResultCount) {
    return calc::kResults[static_cast<std::size_t>(index)];
  }
  return std::nullopt;
}

class PageSheet : public calc::BoxSheet {
 public:
  std::string Text(calc::Box box) const override { return Slot(box); }

  void SetText(calc::Box box, std::string_view text) override {
    Slot(box).assign(text);
    if (box.array == calc::BoxArray::R) {
      written_ |= std::uint32_t{1} << box.index;
    }
  }

  const std::string& Slot(calc::Box box) const {
    const auto at = static_cast<std::size_t>(box.index);
    return box.array == calc::BoxArray::D ? inputs_[at] : results_[at];
  }

  std::string& Slot(calc::Box box) {
    const auto at = static_cast<std::size_t>(box.index);
    return box.array == calc::BoxArray::D ? inputs_[at] : results_[at];
  }

  // The result boxes written since the last call, R(i) as bit i.
  std::uint32_t TakeWritten() { return std::exchange(written_, 0); }

 private:
  std::string inputs_[calc::kInputSlots];
  std::string results_[calc::kResultCount];
  std::uint32_t written_ = 0;
};

PageSheet sheet;
std::string buffer;
std::string separator = ".";

}  // namespace

extern "C" {

// Room for a text of `length` bytes, which the page fills before it names the text's place.
char* calculo_text_buffer(int length) {
  buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return buffer.data();
}

// The buffer's first `length` bytes become the text of a box.
void calculo_set_text(int array, int index, int length) {
  const std::optional<calc::Box> box = NamedBox(array, index);
  if (box && length >= 0 && static_cast<std::size_t>(length) <= buffer.size()) {
    sheet.Slot(*box).assign(buffer, 0, static_cast<std::size_t>(length));
  }
}

// The buffer's first `length` bytes become the decimal separator of results.
void calculo_set_separator(int length) {
  if (length > 0 && static_cast<std::size_t>(length) <= buffer.size()) {
    separator.assign(buffer, 0, static_cast<std::size_t>(length));
  }
}

// Recalculates every result; returns the result boxes written, R(i) as bit i.
std::uint32_t calculo_recalculate() {
  sheet.TakeWritten();
  calc::Recalculate(sheet, separator);
  return sheet.TakeWritten();
}

const char* calculo_text(int array, int index) {
  const std::optional<calc::Box> box = NamedBox(array, index);
  return box ? sheet.Slot(*box).data() : "";
}

int calculo_text_length(int array, int index) {
  const std::optional<calc::Box> box = NamedBox(array, index);
  return box ? static_cast<int>(sheet.Slot(*box).size()) : 0;
}

}  // extern "C"

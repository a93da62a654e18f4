// The core as the page calls it: the texts of the boxes, kept in the module's memory, and the
// recalculation over them. Texts pass as UTF-8: the page writes one into the buffer that
// calculo_text_buffer hands out, then names its box; it reads a box's text by address and length.
// A box is its array (0 for D, 1 for R) and its index; calls that name no box do nothing.
#include <cstdint>
#include <string>

#include "calc/box_sheet.hpp"
#include "calc/boxes.hpp"
#include "calc/recalculate.hpp"

namespace {

class PageSheet : public calc::BoxSheet {
 public:
  std::string Text(calc::Box box) const override { return *Slot(box); }

  void SetText(calc::Box box, std::string_view text) override {
    Slot(box)->assign(text);
    if (box.array == calc::BoxArray::R) {
      written_ |= std::uint32_t{1} << box.index;
    }
  }

  // The box that the page names, or nothing: there is no D(2).
  std::string* Find(int array, int index) {
    if (array == 0 && index >= 0 && index < calc::kInputSlots && index != 2) {
      return &inputs_[static_cast<std::size_t>(index)];
    }
    if (array == 1 && index >= 0 && index < calc::kResultCount) {
      return &results_[static_cast<std::size_t>(index)];
    }
    return nullptr;
  }

  // The result boxes written since the last call, R(i) as bit i.
  std::uint32_t TakeWritten() { return std::exchange(written_, 0); }

 private:
  std::string* Slot(calc::Box box) const {
    return const_cast<PageSheet*>(this)->Find(box.array == calc::BoxArray::D ? 0 : 1, box.index);
  }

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
  if (std::string* text = sheet.Find(array, index);
      text != nullptr && length >= 0 && static_cast<std::size_t>(length) <= buffer.size()) {
    text->assign(buffer, 0, static_cast<std::size_t>(length));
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
  const std::string* text = sheet.Find(array, index);
  return text != nullptr ? text->data() : "";
}

int calculo_text_length(int array, int index) {
  const std::string* text = sheet.Find(array, index);
  return text != nullptr ? static_cast<int>(text->size()) : 0;
}

}  // extern "C"

// The core as the page calls it: the texts of the boxes, kept in the module's memory, and the
// recalculation over them. Its JavaScript half, core_sheet.js, is the one caller.
//
// Texts pass as UTF-8: the caller writes one into the buffer that calculo_text_buffer hands out,
// then names its box; it reads a box's text by address and length. A box is its array, as the
// number of calc::BoxArray, and its index; calls that name no box of the sheet do nothing.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "calc/boxes.hpp"
#include "calc/number_text.hpp"
#include "calc/plain_sheet.hpp"
#include "calc/recalculate.hpp"

namespace {

// The box of the sheet that the caller names by array and index, or nothing: there is no D(2).
std::optional<calc::Box> NamedBox(int array, int index) {
  for (const auto& boxes :
       {std::span<const calc::Box>(calc::kInputs), std::span<const calc::Box>(calc::kResults)}) {
    // Emscripten's libc++ has no std::ranges algorithms yet.
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&](calc::Box box) {
      return static_cast<int>(box.array) == array && box.index == index;
    });
    if (found != boxes.end()) {
      return *found;
    }
  }
  return std::nullopt;
}

calc::PlainSheet sheet;
std::string buffer;
std::string separator(calc::kDefaultSeparator);

}  // namespace

extern "C" {

// Room for a text of `length` bytes, which the caller fills before it names the text's place.
EMSCRIPTEN_KEEPALIVE char* calculo_text_buffer(int length) {
  buffer.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return buffer.data();
}

// The buffer's first `length` bytes become the text of a box.
EMSCRIPTEN_KEEPALIVE void calculo_set_text(int array, int index, int length) {
  const std::optional<calc::Box> box = NamedBox(array, index);
  if (box && length >= 0 && static_cast<std::size_t>(length) <= buffer.size()) {
    sheet[*box].assign(buffer, 0, static_cast<std::size_t>(length));
  }
}

// The buffer's first `length` bytes become the decimal separator of results.
EMSCRIPTEN_KEEPALIVE void calculo_set_separator(int length) {
  if (length > 0 && static_cast<std::size_t>(length) <= buffer.size()) {
    separator.assign(buffer, 0, static_cast<std::size_t>(length));
  }
}

// Recalculates every result.
EMSCRIPTEN_KEEPALIVE void calculo_recalculate() {
  calc::Recalculate(sheet, separator);
}

EMSCRIPTEN_KEEPALIVE const char* calculo_text(int array, int index) {
  const std::optional<calc::Box> box = NamedBox(array, index);
  return box ? sheet[*box].data() : "";
}

EMSCRIPTEN_KEEPALIVE int calculo_text_length(int array, int index) {
  const std::optional<calc::Box> box = NamedBox(array, index);
  return box ? static_cast<int>(sheet[*box].size()) : 0;
}

}  // extern "C"

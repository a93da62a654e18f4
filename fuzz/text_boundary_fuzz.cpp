// The units of a box's text on any text, offset and boundary: the call returns, every range lies
// within the text, the unit at an offset holds it, and the units before and after adjoin it.
// Input: one byte for the boundary, two for the offset, then the text as UTF-16 (little endian).
#include <cstdint>
#include <string>

#include "layout/text_boundary.hpp"

namespace {

using layout::TextBoundary;
using layout::TextRange;

void Require(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

bool Within(TextRange range, std::size_t length) {
  return range.start <= range.end && range.end <= length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) {
    return 0;
  }
  const auto boundary = static_cast<TextBoundary>(data[0] % 6);
  const std::size_t asked = data[1] | (std::size_t{data[2]} << 8);
  std::u16string text;
  for (std::size_t i = 3; i + 1 < size; i += 2) {
    text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  }
  const std::size_t length = text.size();
  const std::size_t offset = asked < length ? asked : length;

  const TextRange at = layout::TextUnitAt(text, asked, boundary);
  const TextRange before = layout::TextUnitBefore(text, asked, boundary);
  const TextRange after = layout::TextUnitAfter(text, asked, boundary);
  Require(Within(at, length) && Within(before, length) && Within(after, length));

  switch (boundary) {
    case TextBoundary::Character:
      Require(offset < length ? at.start <= offset && offset < at.end && at.end - at.start <= 2
                              : at == TextRange{length, length});
      break;
    case TextBoundary::Word:
      Require(offset < length ? at.start <= offset && offset < at.end
              : length == 0   ? at == TextRange{}
                              : at.start < at.end && at.end == length);
      break;
    default:
      Require(at == TextRange{0, length});
      break;
  }
  Require(at.start == 0 ? before == TextRange{}
                        : before.end == at.start && before.start < before.end);
  Require(at.end == length ? after == TextRange{length, length}
                           : after.start == at.end && after.start < after.end);
  return 0;
}

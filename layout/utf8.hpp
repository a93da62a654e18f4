#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace layout {

// The code point that a UTF-8 text, not empty, starts with and its length in bytes; a byte that
// starts no well-formed sequence stands for itself.
inline std::pair<char32_t, std::size_t> FirstCodePoint(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0xC0 || lead >= 0xF8 ? 1
                             : lead < 0xE0               ? 2
                             : lead < 0xF0               ? 3
                                                         : 4;
  if (length == 1 || length > text.size()) {
    return {lead, 1};
  }
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return {lead, 1};
    }
    c = c << 6 | (next & 0x3F);
  }
  return {c, length};
}

}  // namespace layout

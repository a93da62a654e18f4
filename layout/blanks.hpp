#pragma once

#include <algorithm>
#include <array>

namespace layout {

// The blanks, one list for every reader of a text: a caption's runs of them are spoken as one
// space, and a screen reader's words end at them. They are Unicode's White_Space characters, the
// line separators among them: U+0085 (next line) breaks a line, and a word, as a line feed does.
inline constexpr std::array<char32_t, 25> kBlanks = {
    U'\t',     U'\n',     U'\v',     U'\f',     U'\r',     U' ',      U'\u0085',
    U'\u00A0', U'\u1680', U'\u2000', U'\u2001', U'\u2002', U'\u2003', U'\u2004',
    U'\u2005', U'\u2006', U'\u2007', U'\u2008', U'\u2009', U'\u200A', U'\u2028',
    U'\u2029', U'\u202F', U'\u205F', U'\u3000',
};

constexpr bool IsBlank(char32_t c) {
  return std::ranges::find(kBlanks, c) != kBlanks.end();
}

}  // namespace layout

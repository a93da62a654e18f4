#pragma once

#include <cstddef>
#include <string_view>

namespace layout {

// The units a screen reader asks for in a single-line text box. A sentence, a paragraph and a
// line are each the whole text there; Whole is the text without any boundary.
enum class TextBoundary { Character, Word, Sentence, Paragraph, Line, Whole };

// A range of UTF-16 code units, [start, end).
struct TextRange {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The unit at an offset from 0 to the length of the text; a larger offset counts as the length.
// Units tile the text: a character is one code point (a surrogate pair stays whole); a word is a
// run of non-blanks (layout/blanks.hpp) with the blanks after it, and blanks before the first
// word are a unit of their own. At the end of the text a character is the empty range there and
// a word is the last word, the one the caret has just passed.
TextRange TextUnitAt(std::u16string_view text, std::size_t offset, TextBoundary boundary);

// The unit that ends where the unit at the offset starts, or the empty range at 0.
TextRange TextUnitBefore(std::u16string_view text, std::size_t offset, TextBoundary boundary);

// The unit that starts where the unit at the offset ends, or the empty range at the end.
TextRange TextUnitAfter(std::u16string_view text, std::size_t offset, TextBoundary boundary);

}  // namespace layout

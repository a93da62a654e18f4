/*
 * Finds the span, in UTF-16 code units, that holds an offset, taking the unit as a character, a
 * word or the whole text, and also the spans just before and after it. A character keeps a
 * surrogate pair together; a word runs from one word start to the next; every other boundary
 * covers the whole text. Offsets past the end count as the end.
 */
#include "ui/text/text_boundary.hpp"

#include <algorithm>

namespace text {
namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u1680' ||
         (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' ||
         c == u'\u205F' || c == u'\u3000';
}

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

Range CharacterAt(std::u16string_view text, std::size_t offset) {
  const std::size_t length = text.size();
  if (offset == length) {
    return {length, length};
  }
  // An offset on the low half of a pair steps back to its high half.
  if (IsLowSurrogate(text[offset]) && offset > 0 && IsHighSurrogate(text[offset - 1])) {
    return {offset - 1, offset + 1};
  }
  if (IsHighSurrogate(text[offset]) && offset + 1 < length && IsLowSurrogate(text[offset + 1])) {
    return {offset, offset + 2};
  }
  return {offset, offset + 1};
}

// A word starts at a non-blank that follows a blank or the start of the text.
bool IsWordStart(std::u16string_view text, std::size_t offset) {
  return !IsBlank(text[offset]) && (offset == 0 || IsBlank(text[offset - 1]));
}

Range WordAt(std::u16string_view text, std::size_t offset) {
  const std::size_t length = text.size();
  if (length == 0) {
    return {};
  }
  // At the end, the last unit: the one holding the last code unit.
  const std::size_t at = std::min(offset, length - 1);
  std::size_t start = at;
  // In "ab  cd" at offset 3 (a blank), start walks back to 0 and end stops at 4, so the word is
  // "ab  ": blanks belong to the word before them.
  while (start > 0 && !IsWordStart(text, start)) {
    --start;
  }
  std::size_t end = at + 1;
  while (end < length && !IsWordStart(text, end)) {
    ++end;
  }
  return {start, end};
}

}  // namespace

Range UnitAt(std::u16string_view text, std::size_t offset, Boundary boundary) {
  offset = std::min(offset, text.size());
  switch (boundary) {
    case Boundary::Character:
      return CharacterAt(text, offset);
    case Boundary::Word:
      return WordAt(text, offset);
    case Boundary::Sentence:
    case Boundary::Paragraph:
    case Boundary::Line:
    case Boundary::Whole:
      break;
  }
  // Sentences, paragraphs and lines all take the whole text, since a line edit holds one line.
  return {0, text.size()};
}

Range UnitBefore(std::u16string_view text, std::size_t offset, Boundary boundary) {
  const Range at = UnitAt(text, offset, boundary);
  // Nothing comes before the first unit, so the result is the empty range at 0.
  if (at.start == 0) {
    return {};
  }
  return UnitAt(text, at.start - 1, boundary);
}

Range UnitAfter(std::u16string_view text, std::size_t offset, Boundary boundary) {
  const Range at = UnitAt(text, offset, boundary);
  // At the last unit, the result is the empty range at the end, so a search after the end still
  // returns.
  if (at.end == text.size()) {
    return {text.size(), text.size()};
  }
  return UnitAt(text, at.end, boundary);
}

}  // namespace text

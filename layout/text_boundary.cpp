#include "layout/text_boundary.hpp"

#include <algorithm>

#include "layout/blanks.hpp"

namespace layout {
namespace {

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

TextRange CharacterAt(std::u16string_view text, std::size_t offset) {
  const std::size_t length = text.size();
  if (offset == length) {
    return {length, length};
  }
  if (IsLowSurrogate(text[offset]) && offset > 0 && IsHighSurrogate(text[offset - 1])) {
    return {offset - 1, offset + 1};
  }
  if (IsHighSurrogate(text[offset]) && offset + 1 < length && IsLowSurrogate(text[offset + 1])) {
    return {offset, offset + 2};
  }
  return {offset, offset + 1};
}

// A word starts at a non-blank that follows a blank or the start of the text. Every blank is one
// UTF-16 code unit, and no half of a surrogate pair is one.
bool IsWordStart(std::u16string_view text, std::size_t offset) {
  return !IsBlank(text[offset]) && (offset == 0 || IsBlank(text[offset - 1]));
}

TextRange WordAt(std::u16string_view text, std::size_t offset) {
  const std::size_t length = text.size();
  if (length == 0) {
    return {};
  }
  // At the end, the last unit: the one holding the last code unit.
  const std::size_t at = std::min(offset, length - 1);
  std::size_t start = at;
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

TextRange TextUnitAt(std::u16string_view text, std::size_t offset, TextBoundary boundary) {
  offset = std::min(offset, text.size());
  switch (boundary) {
    case TextBoundary::Character:
      return CharacterAt(text, offset);
    case TextBoundary::Word:
      return WordAt(text, offset);
    case TextBoundary::Sentence:
    case TextBoundary::Paragraph:
    case TextBoundary::Line:
    case TextBoundary::Whole:
      break;
  }
  return {0, text.size()};
}

TextRange TextUnitBefore(std::u16string_view text, std::size_t offset, TextBoundary boundary) {
  const TextRange at = TextUnitAt(text, offset, boundary);
  if (at.start == 0) {
    return {};
  }
  return TextUnitAt(text, at.start - 1, boundary);
}

TextRange TextUnitAfter(std::u16string_view text, std::size_t offset, TextBoundary boundary) {
  const TextRange at = TextUnitAt(text, offset, boundary);
  if (at.end == text.size()) {
    return {text.size(), text.size()};
  }
  return TextUnitAt(text, at.end, boundary);
}

}  // namespace layout

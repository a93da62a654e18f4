// The spoken names and a screen reader's words take their blanks from one list: the two agree on
// every character.
#include "layout/blanks.hpp"

#include <gtest/gtest.h>

#include <string>

#include "layout/spoken.hpp"
#include "layout/text_boundary.hpp"

namespace layout {
namespace {

std::string Utf8(char32_t c) {
  if (c < 0x80) {
    return std::string(1, static_cast<char>(c));
  }
  if (c < 0x800) {
    return {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}

// Every blank lies in the Basic Multilingual Plane, so every character that may be one is tried,
// between two letters.
TEST(Blanks, SpokenNamesAndWordsBreakAtTheSameCharacters) {
  int blanks = 0;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) {
      continue;  // a half of a surrogate pair is no character
    }
    const std::u16string text = {u'a', static_cast<char16_t>(c), u'b'};
    const bool endsAWord = TextUnitAt(text, 0, TextBoundary::Word) == TextRange{0, 2};
    std::string caption = "a";
    caption += Utf8(c);
    caption += 'b';
    const bool spokenAsASpace = SpokenName(caption) == "a b";
    ASSERT_EQ(endsAWord, spokenAsASpace) << "U+" << std::hex << static_cast<int>(c);
    ASSERT_EQ(endsAWord, IsBlank(c)) << "U+" << std::hex << static_cast<int>(c);
    blanks += endsAWord ? 1 : 0;
  }
  EXPECT_EQ(blanks, static_cast<int>(kBlanks.size()));
  // The next line breaks a line as a line feed does. A zero-width space shows no blank, and the
  // Mongolian vowel separator is no longer one in Unicode.
  EXPECT_TRUE(IsBlank(U'\u0085'));
  EXPECT_TRUE(IsBlank(U'\u00A0'));
  EXPECT_FALSE(IsBlank(U'\u200B'));
  EXPECT_FALSE(IsBlank(U'\u180E'));
}

}  // namespace
}  // namespace layout

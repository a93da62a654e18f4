// The subsets of the stand-ins that the page embeds: which files, and which characters.
#include "web/generator/font_subsets.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace web {
namespace {

// Compared as whole vectors, so both the two styles and their order matter.
TEST(StylesInUse, AreTheFacesAndStylesThatControlsShow) {
  const std::vector<FaceStyle> expected = {{"MS Sans Serif", true, false},
                                           {"Times New Roman", true, true}};
  EXPECT_EQ(StylesInUse(), expected);
}

// The stand-in's file follows the style: a header made upright would embed upright glyphs.
TEST(StandInFile, IsTheStandInsFileForTheStyle) {
  // Includes regular sans, which no control uses, so the choice of file follows the style and not
  // just the styles in use.
  const struct {
    FaceStyle style;
    std::string_view file;
  } cases[] = {
      {{"MS Sans Serif", true, false}, "LiberationSans-Bold.ttf"},
      {{"MS Sans Serif", false, false}, "LiberationSans-Regular.ttf"},
      {{"Times New Roman", true, true}, "LiberationSerif-BoldItalic.ttf"},
      {{"Times New Roman", true, false}, "LiberationSerif-Bold.ttf"},
      {{"Times New Roman", false, true}, "LiberationSerif-Italic.ttf"},
  };
  for (const auto& [style, file] : cases) {
    EXPECT_EQ(StandInFile(style), file) << style.face << style.bold << style.italic;
  }
  EXPECT_THROW(StandInFile({"Comic Sans MS", true, false}), std::invalid_argument);
  // Spaces in the face become hyphens and the style is appended to the key.
  EXPECT_EQ(StyleKey({"Times New Roman", true, true}), "Times-New-Roman-BoldItalic");
}

TEST(CharactersInStyle, AreThoseOfTheCaptionsAndPrintableAsciiForBoxes) {
  // Searched as UTF-8 substrings, since é and ó take more than one byte.
  const std::string headers = CharactersInStyle({"Times New Roman", true, true});
  for (const std::string_view shown : {"R", "é", "ó", ":", " "}) {
    EXPECT_NE(headers.find(shown), std::string::npos) << shown;
  }
  // The header set holds only characters its captions show, so neither the boxes' "~" nor an
  // absent "x" is in it.
  EXPECT_EQ(headers.find('~'), std::string::npos) << "no box shows this face";
  EXPECT_EQ(headers.find('x'), std::string::npos) << "no header has an x";

  const std::string boxes = CharactersInStyle({"MS Sans Serif", true, false});
  for (const std::string_view shown : {"~", "0", "º", "Á"}) {
    EXPECT_NE(boxes.find(shown), std::string::npos) << shown;
  }
  // A style that no control shows gets no characters at all.
  EXPECT_EQ(CharactersInStyle({"MS Sans Serif", false, false}), "") << "no control shows it";
}

}  // namespace
}  // namespace web

/*
 * Checks SpokenName, which turns a caption into the name announced for its box, and PanelOf, which
 * finds the header of a control's panel. Bracketed units and abbreviations become words, and a
 * trailing "=" and extra blanks go.
 */
#include "layout/spoken.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "layout/controls.hpp"

namespace layout {
namespace {

// Units and abbreviations in words; a bracket read aloud would be "bracket", "[º]" "ordinal".
TEST(SpokenName, SaysUnitsAndAbbreviationsInWords) {
  const struct {
    std::string_view caption;
    std::string_view spoken;
  } cases[] = {
      {"Do: Diámetro interior [m] =", "Do: Diámetro interior en metros"},
      {"Ángulo interno de llenado [\u00BA] =", "Ángulo interno de llenado en grados"},
      {"Ángulo interno de llenado [rad] =", "Ángulo interno de llenado en radianes"},
      {"K:  Coef. de utilización [%] =", "K: Coeficiente de utilización en por ciento"},
      {"n: Coef. de rugosidad de manning [-]=",
       "n: Coeficiente de rugosidad de manning sin unidad"},
      {"V:  Velocidad [m/s] =", "V: Velocidad en metros por segundo"},
      {"Q:  Caudal [m3/s] =", "Q: Caudal en metros cúbicos por segundo"},
      {"R:  Radio Hidráulico=", "R: Radio Hidráulico"},
  };
  for (const auto& [caption, spoken] : cases) {
    EXPECT_EQ(SpokenName(caption), spoken) << caption;
  }
}

TEST(SpokenName, EveryBoxHasANameOfItsOwnInItsPanel) {
  // Pairs of name and panel description: as many pairs as boxes means no two boxes of one panel
  // are announced alike, though two panels may share a name.
  std::set<std::pair<std::string, std::string_view>> announced;
  int boxes = 0;
  for (const ControlRecord& record : kControls) {
    if (!BoxOf(record)) {
      continue;
    }
    ++boxes;
    const ControlRecord* caption = CaptionOf(record);
    ASSERT_NE(caption, nullptr) << ObjectName(record);
    const std::string name = SpokenName(caption->text);
    // No bracket or equals sign may be left in a box's name.
    EXPECT_EQ(name.find_first_of("[]="), std::string::npos) << name;
    announced.emplace(name, PanelOf(record).description);
  }
  EXPECT_EQ(announced.size(), static_cast<std::size_t>(boxes));
}

TEST(SpokenName, KeepsSingleBlanksAndDropsOneTrailingEqualsSign) {
  // Only one trailing "=" goes, so "x ==" keeps one and "a = b" keeps its inner one. A bracket
  // left open, as in "m/s [m/s", is not read as a unit.
  const struct {
    std::string_view caption;
    std::string_view spoken;
  } cases[] = {
      {"", ""},
      {" = ", ""},
      {" \tA:\n\n Area  = ", "A: Area"},
      {"a\u00A0\u2003b\u3000=", "a b"},  // no-break, em and ideographic spaces
      {"a = b", "a = b"},
      {"x ==", "x ="},
      {"[m] y [m]", "en metros y en metros"},
      {"m/s [m/s", "m/s [m/s"},
  };
  for (const auto& [caption, spoken] : cases) {
    EXPECT_EQ(SpokenName(caption), spoken) << caption;
  }
}

TEST(PanelOf, IsTheHeaderAboveInTheControlsColumn) {
  // A header heads its own panel too, as Label4 shows.
  const struct {
    std::string_view control;
    std::string_view header;
  } cases[] = {
      {"D(0)", "Label3"},  {"R(13)", "Label3"},  {"Picture1", "Label3"}, {"R(0)", "Label4"},
      {"R(7)", "Label4"},  {"Label4", "Label4"}, {"D(3)", "Label6"},     {"R(9)", "Label6"},
      {"R(10)", "Label5"}, {"R(12)", "Label5"},  {"R(6)", "Label5"},
  };
  for (const auto& [control, header] : cases) {
    const ControlRecord* record = FindControl(control);
    ASSERT_NE(record, nullptr) << control;
    EXPECT_EQ(PanelOf(*record).header, header) << control;
  }
}

}  // namespace
}  // namespace layout

#include "layout/spoken.hpp"

#include <gtest/gtest.h>

#include "layout/controls.hpp"
#include "tests/support/spoken_boxes.hpp"

namespace layout {
namespace {

TEST(SpokenName, SaysEachBoxsCaptionInWords) {
  for (const auto& [box, name] : testing::kSpokenBoxes) {
    const ControlRecord* record = FindControl(box);
    ASSERT_NE(record, nullptr) << box;
    const ControlRecord* caption = CaptionOf(*record);
    ASSERT_NE(caption, nullptr) << box;
    EXPECT_EQ(SpokenName(caption->text), name) << box;
  }
}

TEST(SpokenName, KeepsSingleBlanksAndDropsOneTrailingEqualsSign) {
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

#include "layout/units.hpp"

#include <gtest/gtest.h>

#include "layout/controls.hpp"

namespace layout {
namespace {

// Every front end places the controls by this rule; the window's and the page's tests hold them
// to it.
TEST(PixelsOf, RoundsEachEdgeToTheNearestPixel) {
  const struct {
    std::string_view control;
    PixelRect pixels;
  } cases[] = {
      {"Label1", {5, 118, 181, 17}},      // top 1763 twips: 117.53 pixels
      {"D(1)", {188, 138, 69, 20}},       // top 2077 twips: 138.47 pixels
      {"Label2(1)", {6, 163, 181, 17}},   // top 2438 twips: 162.53 pixels
      {"Label2(3)", {-3, 351, 228, 17}},  // begins left of the client area
      {"Picture1", {109, 183, 103, 103}},
  };
  for (const auto& [control, pixels] : cases) {
    const ControlRecord* record = FindControl(control);
    ASSERT_NE(record, nullptr) << control;
    EXPECT_EQ(PixelsOf(*record), pixels) << control;
  }
  EXPECT_EQ(ClientPixels(), (PixelRect{0, 0, 599, 454}));
}

TEST(TwipsToPixels, TakesHalvesAwayFromZero) {
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
  EXPECT_EQ(TwipsToPixels(-7), 0);
  EXPECT_EQ(TwipsToPixels(-8), -1);
  EXPECT_EQ(TwipsToPixels(-45), -3);
}

}  // namespace
}  // namespace layout

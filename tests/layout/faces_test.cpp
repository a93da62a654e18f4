#include "layout/faces.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "layout/layout.hpp"

namespace layout {
namespace {

// "MS Sans Serif" draws neither bold nor at the layout's sizes: no text may ask for it.
TEST(DrawingFamilies, DrawEveryFaceOfTheLayoutWithoutTheBitmapFace) {
  std::vector<std::string_view> faces = {kWindow.font.face};
  for (const ControlRecord& record : kControls) {
    faces.push_back(record.font.face);
  }
  for (const std::string_view face : faces) {
    const std::vector<std::string_view> families = DrawingFamilies(face);
    ASSERT_FALSE(families.empty()) << face;
    EXPECT_EQ(std::ranges::find(families, "MS Sans Serif"), families.end()) << face;
  }
}

}  // namespace
}  // namespace layout

#include "layout/controls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/layout.hpp"
#include "layout/reading.hpp"
#include "tests/support/spoken_boxes.hpp"

namespace layout {
namespace {

// The control of an object name that the table holds.
const ControlRecord& Control(std::string_view objectName) {
  const ControlRecord* record = FindControl(objectName);
  if (record == nullptr) {
    throw std::out_of_range(std::string(objectName));
  }
  return *record;
}

TEST(ObjectName, IsTheNameAndTheIndexOfAMember) {
  const struct {
    std::string_view name;
    int index;
    std::string_view objectName;
  } cases[] = {
      {"lblTit", kNoIndex, "lblTit"},
      {"Label2", 3, "Label2(3)"},
      {"D", 0, "D(0)"},
      {"R", 13, "R(13)"},
      {"Picture1", kNoIndex, "Picture1"},
  };
  for (const auto& [name, index, objectName] : cases) {
    const auto record = std::ranges::find_if(kControls, [&](const ControlRecord& control) {
      return control.name == name && control.index == index;
    });
    ASSERT_NE(record, kControls.end()) << objectName;
    EXPECT_EQ(ObjectName(*record), objectName);
    EXPECT_EQ(FindControl(objectName), &*record);
  }
  EXPECT_EQ(ObjectName(calc::kDiameter), "D(0)");
  EXPECT_EQ(ObjectName(calc::kUtilisation), "R(13)");
}

TEST(ObjectName, NamesEveryControlOfTheTableAlone) {
  for (const ControlRecord& record : kControls) {
    EXPECT_EQ(FindControl(ObjectName(record)), &record) << ObjectName(record);
  }
}

TEST(FindControl, FindsNothingForANameNotInTheTable) {
  for (std::string_view name : {"", "D(2)", "R(14)", "Label2", "r(0)", "R(0", "frmDatos"}) {
    EXPECT_EQ(FindControl(name), nullptr) << name;
  }
}

TEST(BoxOf, EveryBoxOfTheSheetHasItsTextBox) {
  std::vector<calc::Box> boxes(calc::kInputs.begin(), calc::kInputs.end());
  boxes.insert(boxes.end(), calc::kResults.begin(), calc::kResults.end());
  for (const calc::Box box : boxes) {
    const ControlRecord* record = FindControl(ObjectName(box));
    ASSERT_NE(record, nullptr) << ObjectName(box);
    EXPECT_EQ(BoxOf(*record), box) << ObjectName(box);
  }
  for (const ControlRecord& record : kControls) {
    if (const std::optional<calc::Box> box = BoxOf(record)) {
      EXPECT_NE(std::ranges::find(boxes, *box), boxes.end()) << ObjectName(record);
    }
  }
}

TEST(BoxOf, IsNothingForALabelOrThePicture) {
  for (std::string_view name : {"lblTit", "Label1", "Label2(3)", "Label7", "Picture1"}) {
    EXPECT_EQ(BoxOf(Control(name)), std::nullopt) << name;
  }
}

TEST(TabStops, RunThroughTheBoxesThenThePicture) {
  std::vector<std::string> expected;
  for (const testing::SpokenBox& box : testing::kSpokenBoxes) {
    expected.emplace_back(box.box);
  }
  expected.emplace_back("Picture1");
  std::vector<std::string> stops;
  for (const ControlRecord* stop : TabStops()) {
    stops.push_back(ObjectName(*stop));
  }
  EXPECT_EQ(stops, expected);
}

TEST(CaptionOf, IsTheLabelInTheRowAbove) {
  const struct {
    std::string_view box;
    std::string_view caption;
  } cases[] = {
      {"D(0)", "Label1"},    {"D(1)", "Label2(0)"},  {"R(13)", "Label2(1)"}, {"R(0)", "Label2(7)"},
      {"D(3)", "Label2(3)"}, {"R(9)", "Label2(14)"}, {"R(6)", "Label2(5)"},
  };
  for (const auto& [box, caption] : cases) {
    const ControlRecord* found = CaptionOf(Control(box));
    ASSERT_NE(found, nullptr) << box;
    EXPECT_EQ(ObjectName(*found), caption) << box;
  }
  // A label has none, not even one above it; neither has the picture.
  for (std::string_view control : {"lblTit", "Label1", "Label4", "Label2(7)", "Picture1"}) {
    EXPECT_EQ(CaptionOf(Control(control)), nullptr) << control;
  }
}

TEST(BoxLabelledBy, IsTheBoxWhoseCaptionItIs) {
  int captions = 0;
  for (const ControlRecord& record : kControls) {
    if (const ControlRecord* box = BoxLabelledBy(record)) {
      ++captions;
      EXPECT_EQ(CaptionOf(*box), &record) << ObjectName(record);
    } else if (record.kind == ControlKind::Label) {
      const bool isCaption = std::ranges::any_of(
          kControls, [&](const ControlRecord& other) { return CaptionOf(other) == &record; });
      EXPECT_FALSE(isCaption) << ObjectName(record);
    }
  }
  EXPECT_GT(captions, 0);
  EXPECT_EQ(BoxLabelledBy(Control("D(0)")), nullptr) << "a box labels nothing";
  EXPECT_EQ(BoxLabelledBy(Control("Label3")), nullptr) << "a header labels nothing";
}

TEST(ReadingOrder, IsTheTitleThenEachStopAfterItsHeaderAndCaption) {
  std::vector<std::string> order;
  for (const ControlRecord* record : ReadingOrder()) {
    order.push_back(ObjectName(*record));
  }
  const std::vector<std::string> opening = {"lblTit",    "Label3",    "Label1", "D(0)",
                                            "Label2(0)", "D(1)",      "Label6", "Label2(3)",
                                            "D(3)",      "Label2(2)", "D(4)",   "Label4"};
  ASSERT_GE(order.size(), opening.size());
  EXPECT_EQ(std::vector(order.begin(), order.begin() + 12), opening);
  // Every control once; the labels that are neither header nor caption come last.
  EXPECT_EQ(order.size(), kControls.size());
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), kControls.size());
  EXPECT_EQ(order.back(), "Label7");
  const auto at = [&order](std::string_view name) { return std::ranges::find(order, name); };
  EXPECT_LT(at("Label2(5)"), at("R(6)")) << "R(6)'s caption before it, though both lie below";
  EXPECT_LT(at("R(12)"), at("Picture1"));
}

TEST(ImageFileName, IsAFileOfTheImagesFolder) {
  const std::string_view name = ImageFileName(Control("Picture1"));
  EXPECT_EQ(name, "picture1.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CALCULO_IMAGES_DIR) / name));
  EXPECT_EQ(ImageFileName(Control("Label7")), "");
}

}  // namespace
}  // namespace layout

/*
 * Checks the table of controls and the functions built on it. Object names are the name, with the
 * index in brackets for a member of an array, and the tests check their exact lookup. They also
 * cover the match between a text box and its box of the sheet, the tab stops, each box's caption
 * and its inverse, the reading order built from tab order, panel headers and captions, and the
 * picture's image file. Lookups return pointers into kControls, so identity is checked by pointer
 * equality.
 */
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
#include "layout/spoken.hpp"

namespace layout {
namespace {

// The control of an object name that the table holds.
const ControlRecord& Control(std::string_view objectName) {
  // Throws instead of returning null, so a missing name fails the test with that name rather than
  // a null dereference.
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
    // Each name leads back to its own entry, so no two controls share an object name.
    EXPECT_EQ(FindControl(ObjectName(record)), &record) << ObjectName(record);
  }
}

TEST(FindControl, FindsNothingForANameNotInTheTable) {
  // Lookup is exact: an array's name without its index, a different case, an index out of the
  // table or an unclosed bracket finds nothing.
  for (std::string_view name : {"", "D(2)", "R(14)", "Label2", "r(0)", "R(0", "frmDatos"}) {
    EXPECT_EQ(FindControl(name), nullptr) << name;
  }
}

TEST(BoxOf, EveryBoxOfTheSheetHasItsTextBox) {
  // The inputs and results together. The first loop checks that each has its text box, and the
  // second that no text box maps outside them.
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

TEST(TabStops, AreEveryControlButTheLabelsOnceInRisingTabIndex) {
  const std::vector<const ControlRecord*> stops = TabStops();
  const auto labels = std::ranges::count(kControls, ControlKind::Label, &ControlRecord::kind);
  // As many stops as non-labels, and a set of the same size, means each non-label appears exactly
  // once.
  EXPECT_EQ(stops.size(), kControls.size() - static_cast<std::size_t>(labels));
  EXPECT_EQ(std::set(stops.begin(), stops.end()).size(), stops.size());
  for (std::size_t i = 0; i < stops.size(); ++i) {
    EXPECT_NE(stops[i]->kind, ControlKind::Label) << ObjectName(*stops[i]);
    if (i > 0) {
      EXPECT_LT(stops[i - 1]->tabIndex, stops[i]->tabIndex) << ObjectName(*stops[i]);
    }
  }
  // The inputs come first, in the form's order; the picture last.
  ASSERT_GT(stops.size(), calc::kInputs.size());
  for (std::size_t i = 0; i < calc::kInputs.size(); ++i) {
    EXPECT_EQ(BoxOf(*stops[i]), calc::kInputs[i]) << ObjectName(*stops[i]);
  }
  EXPECT_EQ(stops.back()->kind, ControlKind::Picture);
}

// A caption stands left of its box, in the same row on screen.
TEST(CaptionOf, IsALabelLeftOfTheBoxInItsRow) {
  std::set<const ControlRecord*> captions;
  for (const ControlRecord& record : kControls) {
    if (!BoxOf(record)) {
      continue;
    }
    const ControlRecord* caption = CaptionOf(record);
    ASSERT_NE(caption, nullptr) << ObjectName(record);
    EXPECT_EQ(caption->kind, ControlKind::Label) << ObjectName(record);
    // Left of the box means the caption's right edge is at or before the box's left edge. The same
    // row means the two vertical spans overlap, with each top above the other's bottom.
    EXPECT_LE(caption->left + caption->width, record.left) << ObjectName(record);
    EXPECT_LT(caption->top, record.top + record.height) << ObjectName(record);
    EXPECT_LT(record.top, caption->top + caption->height) << ObjectName(record);
    // insert fails on a caption already seen, which would be one label captioning two boxes.
    EXPECT_TRUE(captions.insert(caption).second)
        << "a caption of two boxes: " << ObjectName(record);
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
      // A label that BoxLabelledBy rejects must be no control's caption, so the two functions
      // agree in both directions.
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
  const std::vector<const ControlRecord*> order = ReadingOrder();
  EXPECT_EQ(order.size(), kControls.size());
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), kControls.size()) << "each control once";
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front()->name, kTitleLabel);
  // Returns a position in the order, so positions compare with <, and a caption's position plus
  // one must be its box's position.
  const auto at = [&order](const ControlRecord* record) {
    return std::ranges::find(order, record);
  };
  const ControlRecord* previous = nullptr;
  for (const ControlRecord* stop : TabStops()) {
    SCOPED_TRACE(ObjectName(*stop));
    EXPECT_LT(at(FindControl(PanelOf(*stop).header)), at(stop));
    if (const ControlRecord* caption = CaptionOf(*stop)) {
      EXPECT_EQ(at(caption) + 1, at(stop)) << "the caption just before its box";
    }
    if (previous != nullptr) {
      EXPECT_LT(at(previous), at(stop)) << "in tab order";
    }
    previous = stop;
  }
  // What is neither header, caption nor stop comes last.
  for (auto rest = at(previous) + 1; rest != order.end(); ++rest) {
    EXPECT_EQ(PanelHeadedBy(**rest), nullptr) << ObjectName(**rest);
    EXPECT_EQ(BoxLabelledBy(**rest), nullptr) << ObjectName(**rest);
  }
}

TEST(ImageFileName, IsAFileOfTheImagesFolder) {
  const std::string_view name = ImageFileName(Control("Picture1"));
  ASSERT_FALSE(name.empty());
  // The name is relative to the directory named by CALCULO_IMAGES_DIR and must be a regular file
  // there.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CALCULO_IMAGES_DIR) / name));
  // A label gives an empty name.
  EXPECT_EQ(ImageFileName(Control("Label7")), "");
}

}  // namespace
}  // namespace layout

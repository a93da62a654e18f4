/*
 * Answers questions about the control table kControls: object names such as "R(13)", which sheet
 * box a text box shows, lookup by object name, tab order, and the pairing of captions with boxes,
 * which rests on a label standing directly before its box in the table. The functions only read
 * the table, and every pointer they return points into it. PlaceInitialTexts copies each box's
 * initial text from the table into a sheet.
 */
#include "layout/controls.hpp"

#include <algorithm>
#include <iterator>

namespace layout {
namespace {

std::string MemberName(std::string_view array, int index) {
  std::string name(array);
  name += '(';
  name += std::to_string(index);
  name += ')';
  return name;
}

bool SameControl(const ControlRecord& a, const ControlRecord& b) {
  // Name and index together identify a control, since the members of one array share a name.
  return a.name == b.name && a.index == b.index;
}

}  // namespace

std::string ObjectName(const ControlRecord& record) {
  // kNoIndex marks a control outside any array, which is named without an index.
  return record.index == kNoIndex ? std::string(record.name)
                                  : MemberName(record.name, record.index);
}

std::string ObjectName(calc::Box box) {
  return MemberName(box.array == calc::BoxArray::D ? kInputArray : kResultArray, box.index);
}

std::optional<calc::Box> BoxOf(const ControlRecord& record) {
  if (record.name == kInputArray) {
    return calc::Box{calc::BoxArray::D, record.index};
  }
  if (record.name == kResultArray) {
    return calc::Box{calc::BoxArray::R, record.index};
  }
  return std::nullopt;
}

const ControlRecord* FindControl(std::string_view objectName) {
  const auto found = std::ranges::find_if(
      kControls, [&](const ControlRecord& record) { return ObjectName(record) == objectName; });
  return found == kControls.end() ? nullptr : &*found;
}

std::vector<const ControlRecord*> TabStops() {
  std::vector<const ControlRecord*> stops;
  for (const ControlRecord& record : kControls) {
    if (record.kind != ControlKind::Label) {
      stops.push_back(&record);
    }
  }
  // Sorting by tabIndex means the table's own row order does not decide the focus order.
  std::ranges::sort(stops, {}, &ControlRecord::tabIndex);
  return stops;
}

const ControlRecord* CaptionOf(const ControlRecord& box) {
  if (!BoxOf(box)) {
    return nullptr;
  }
  const auto found = std::ranges::find_if(
      kControls, [&](const ControlRecord& record) { return SameControl(record, box); });
  // A box in the first row has no row above it, so it has no caption.
  if (found == kControls.begin() || found == kControls.end()) {
    return nullptr;
  }
  const ControlRecord& above = *std::prev(found);
  // Only a label directly above counts; any other control there leaves the box without a caption.
  return above.kind == ControlKind::Label ? &above : nullptr;
}

const ControlRecord* BoxLabelledBy(const ControlRecord& caption) {
  const auto found = std::ranges::find_if(
      kControls, [&](const ControlRecord& record) { return SameControl(record, caption); });
  // A label in the last row has no row below it and labels nothing.
  if (found == kControls.end() || found->kind != ControlKind::Label ||
      std::next(found) == kControls.end()) {
    return nullptr;
  }
  const ControlRecord& below = *std::next(found);
  return BoxOf(below) ? &below : nullptr;
}

void PlaceInitialTexts(calc::BoxSheet& sheet) {
  for (const ControlRecord& record : kControls) {
    if (const std::optional<calc::Box> box = BoxOf(record)) {
      // Labels and the picture give no box and are skipped.
      sheet.SetText(*box, record.text);
    }
  }
}

}  // namespace layout

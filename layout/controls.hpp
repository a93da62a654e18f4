#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/box_sheet.hpp"
#include "calc/boxes.hpp"
#include "layout/layout.hpp"

namespace layout {

// The object name of a control: its name, and for a member of a control array its index, as in
// "Label2(3)" or "R(13)".
std::string ObjectName(const ControlRecord& record);

// The object name of the text box that shows a box of the sheet, as in "D(0)".
std::string ObjectName(calc::Box box);

// The box of the sheet that a text box shows; nothing for a label or the picture.
std::optional<calc::Box> BoxOf(const ControlRecord& record);

// The control of the table with this object name, or nullptr.
const ControlRecord* FindControl(std::string_view objectName);

// The controls that take the focus, every one but the labels, in rising tab index.
std::vector<const ControlRecord*> TabStops();

// The caption of a text box: the label in the row directly above it in the table. nullptr for a
// control that is no text box of the table or has no label above it.
const ControlRecord* CaptionOf(const ControlRecord& box);

// The text box that a caption labels: the inverse of CaptionOf. nullptr for a control that is
// no caption.
const ControlRecord* BoxLabelledBy(const ControlRecord& caption);

// Puts each box's initial text of the table into the sheet.
void PlaceInitialTexts(calc::BoxSheet& sheet);

}  // namespace layout

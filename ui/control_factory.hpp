#pragma once

#include <QString>
#include <QWidget>

#include "layout/layout.hpp"

namespace ui {

// Creates the control of a layout record on the parent, placed, coloured and with its text.
QWidget* CreateControl(const layout::ControlRecord& record, QWidget* parent);

// The font of a record, sized in pixels at the layout's 96 dots per inch.
QFont LayoutFont(const layout::FontStyle& style);

QColor ResolveColour(layout::Colour colour, const QPalette& palette);

}  // namespace ui

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "layout/layout.hpp"

namespace layout {

// What a screen reader says for a caption: single blanks, no trailing "=", and its units and
// abbreviations in words, as in "Ángulo interno de llenado en grados" for
// "Ángulo interno de llenado [º] =". UTF-8 in and out.
std::string SpokenName(std::string_view caption);

// One of the window's four panels: its header and what a screen reader says to describe it and
// every box in it, so that the two "RESULTADOS:" differ.
struct Panel {
  std::string_view header;  // the object name of the panel's header label
  std::string_view description;
};

extern const std::array<Panel, 4> kPanels;

// The panel that a label heads; nullptr for any other control.
const Panel* PanelHeadedBy(const ControlRecord& label);

// The panel a control stands in: the header above it in its column, the nearest one.
const Panel& PanelOf(const ControlRecord& control);

// What a screen reader says for the picture.
inline constexpr std::string_view kPictureName = "Gota de agua sobre una mano";

}  // namespace layout

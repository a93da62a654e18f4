#pragma once

#include <QString>
#include <string_view>

namespace ui {

class FrmDatos;

// What a screen reader says for a caption: single blanks, no trailing "=", and its units and
// abbreviations in words, as in "Ángulo interno de llenado en grados" for
// "Ángulo interno de llenado [º] =".
QString SpokenName(std::string_view caption);

// Tells assistive technology how the window's controls belong together: each box is labelled by
// its caption, the label in the row above it, is named after it in words, and is described by
// its panel; each panel header is described too, so that the two "RESULTADOS:" differ.
void DescribeControls(const FrmDatos& window);

}  // namespace ui

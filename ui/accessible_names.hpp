#pragma once

namespace ui {

class FrmDatos;

// Tells assistive technology how the window's controls belong together: each box is labelled by
// its caption, the label in the row above it, is named after it in words, and is described by
// its panel; each panel header is described too, so that the two "RESULTADOS:" differ.
void DescribeControls(const FrmDatos& window);

}  // namespace ui

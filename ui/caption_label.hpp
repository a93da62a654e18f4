#pragma once

#include <QLabel>

#include "layout/layout.hpp"

namespace ui {

// A label of the layout: opaque, its caption from the top edge, wrapped at blanks and cut at the
// edges, with no border, the platform's sunken panel or a one-pixel black line. Its caption is
// set after its font, so that it is laid out once.
class CaptionLabel : public QLabel {
 public:
  CaptionLabel(layout::Alignment alignment, layout::Border border, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawFlatBorder();

  layout::Border border_;
};

}  // namespace ui

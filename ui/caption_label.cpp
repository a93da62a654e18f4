#include "ui/caption_label.hpp"

#include <QPainter>
#include <QtMath>

#include "layout/look.hpp"

namespace ui {
namespace {

Qt::Alignment HorizontalAlignment(layout::Alignment alignment) {
  switch (alignment) {
    case layout::Alignment::Left:
      return Qt::AlignLeft;
    case layout::Alignment::Right:
      return Qt::AlignRight;
    case layout::Alignment::Centre:
      return Qt::AlignHCenter;
  }
  return Qt::AlignLeft;
}

}  // namespace

CaptionLabel::CaptionLabel(layout::Alignment alignment, layout::Border border, QWidget* parent)
    : QLabel(parent), border_(border) {
  setTextFormat(Qt::PlainText);
  setAlignment(HorizontalAlignment(alignment) | Qt::AlignTop);
  setWordWrap(true);
  setIndent(0);
  setMargin(0);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  switch (border) {
    case layout::Border::None:
      break;
    case layout::Border::Sunken:
      setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
      break;
    case layout::Border::Flat:
      setContentsMargins(1, 1, 1, 1);  // room for the line drawn in paintEvent
      break;
  }
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (border_ == layout::Border::Flat) {
    DrawFlatBorder();
  }
}

// Drawn in device pixels: at a fractional scale a line one logical pixel wide would straddle
// pixels and be cut by the widget's clip, losing whole sides. Qt clips a widget to its edges
// rounded to device pixels, so the line runs along those rounded edges.
void CaptionLabel::DrawFlatBorder() {
  QPainter painter(this);
  const QTransform toDevice = painter.deviceTransform();
  const QPoint topLeft = toDevice.map(QPointF(0, 0)).toPoint();
  const QPoint end = toDevice.map(QPointF(width(), height())).toPoint();
  const QRect edges(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
  const int line = qMax(1, qFloor(toDevice.m11()));
  painter.setWorldTransform(toDevice.inverted(), true);
  const QColor edge = QColor::fromRgb(static_cast<QRgb>(layout::kFlatEdge.rgb));
  painter.fillRect(QRect(edges.left(), edges.top(), edges.width(), line), edge);
  painter.fillRect(QRect(edges.left(), edges.bottom() - line + 1, edges.width(), line), edge);
  painter.fillRect(QRect(edges.left(), edges.top(), line, edges.height()), edge);
  painter.fillRect(QRect(edges.right() - line + 1, edges.top(), line, edges.height()), edge);
}

}  // namespace ui

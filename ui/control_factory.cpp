/*
 * Turns each layout record into a Qt widget. CreateControl picks the widget by the record's kind,
 * gives it the record's object name, places it at the record's pixel rectangle and then colours it
 * through its palette. Labels become CaptionLabel; both kinds of text box become a QLineEdit that
 * differs only in being read-only; pictures become a QLabel holding the image for the screen. A
 * font's face is resolved to an installed family once and kept for the rest of the run.
 */
#include "ui/control_factory.hpp"

#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <limits>
#include <string_view>
#include <vector>

#include "layout/controls.hpp"
#include "layout/faces.hpp"
#include "layout/spoken.hpp"
#include "layout/units.hpp"
#include "ui/caption_label.hpp"
#include "ui/images.hpp"
#include "ui/utf8_text.hpp"

namespace ui {
namespace {

// The text comes last: a line edit lays its text out again at a change of font or length limit.
QWidget* CreateTextBox(const layout::ControlRecord& record, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFont(LayoutFont(record.font));
  // A read-only box can still take focus and its text can still be selected and copied.
  box->setReadOnly(record.kind == layout::ControlKind::ReadOnlyTextBox);
  box->setMaxLength(std::numeric_limits<int>::max());  // a box has no limit; Qt's default is 32767
  box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  box->setFocusPolicy(Qt::StrongFocus);
  box->setText(ToQString(record.text));
  // With the caret at 0, a text longer than its box shows its beginning.
  box->setCursorPosition(0);
  return box;
}

QWidget* CreatePicture(const layout::ControlRecord& record, QWidget* parent) {
  auto* picture = new QLabel(parent);
  picture->setPixmap(ImageForScreen(layout::ImageFileName(record)));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setScaledContents(false);
  picture->setAutoFillBackground(true);
  picture->setFocusPolicy(Qt::StrongFocus);  // in the tab chain; a label draws no focus mark
  // A picture has no text of its own, so assistive technology gets its name from here.
  picture->setAccessibleName(ToQString(layout::kPictureName));
  return picture;
}

QWidget* CreateWidget(const layout::ControlRecord& record, QWidget* parent) {
  switch (record.kind) {
    case layout::ControlKind::Label: {
      auto* label = new CaptionLabel(record.alignment, record.border, parent);
      label->setFont(LayoutFont(record.font));
      label->setText(ToQString(record.text));
      return label;
    }
    case layout::ControlKind::TextBox:
    case layout::ControlKind::ReadOnlyTextBox:
      return CreateTextBox(record, parent);
    case layout::ControlKind::Picture:
      return CreatePicture(record, parent);
  }
  return nullptr;
}

void ApplyColours(const layout::ControlRecord& record, QWidget* widget) {
  QPalette palette = widget->palette();
  // Reads the widget's current palette, so a system colour such as ButtonFace takes that palette's
  // value.
  const QColor background = ResolveColour(record.background, palette);
  const bool isTextBox = record.kind == layout::ControlKind::TextBox ||
                         record.kind == layout::ControlKind::ReadOnlyTextBox;
  // A line edit paints its field from Base and its text from Text, while labels use Window and
  // WindowText; setting the other role would leave the colour unseen.
  palette.setColor(isTextBox ? QPalette::Base : QPalette::Window, background);
  // A picture has no text, so its text colour is never applied.
  if (record.kind != layout::ControlKind::Picture) {
    const QColor text = ResolveColour(record.textColour, palette);
    palette.setColor(isTextBox ? QPalette::Text : QPalette::WindowText, text);
  }
  widget->setPalette(palette);
}

// The first of a face's drawing families that is installed. Naming an installed family spares
// Qt its search through every face for the nearest one.
QString FindInstalledFace(std::string_view face) {
  const QStringList installed = QFontDatabase::families();
  const std::vector<std::string_view> candidates = layout::DrawingFamilies(face);
  for (std::string_view candidate : candidates) {
    const QString family = ToQString(candidate);
    // Family names are compared without regard to case, so a candidate whose case differs from the
    // installed name still counts as installed.
    if (installed.contains(family, Qt::CaseInsensitive)) {
      return family;
    }
  }
  // When no candidate is installed, the first name is passed on and Qt's own matching picks the
  // nearest face. DrawingFamilies must return at least one family, because front() on an empty
  // list is undefined.
  return ToQString(candidates.front());
}

// The layout names few faces, and the installed ones do not change while the program runs.
QString InstalledFace(std::string_view face) {
  static QHash<QString, QString> found;
  const QString key = ToQString(face);
  auto known = found.constFind(key);
  if (known == found.cend()) {
    known = found.insert(key, FindInstalledFace(face));
  }
  return *known;
}

}  // namespace

QFont LayoutFont(const layout::FontStyle& style) {
  QFont font(InstalledFace(style.face));
  // A size in pixels does not follow the screen's dots per inch. At 96 dots per inch, 12 points
  // come to 12 × 96 / 72 = 16 pixels.
  font.setPixelSize(layout::PointsToPixels(style.points));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  return font;
}

QColor ResolveColour(layout::Colour colour, const QPalette& palette) {
  switch (colour.role) {
    case layout::SystemColour::ButtonFace:
      return palette.color(QPalette::Button);
    case layout::SystemColour::WindowText:
      return palette.color(QPalette::WindowText);
    case layout::SystemColour::None:
      break;
  }
  // The record's own colour; fromRgb ignores the alpha byte of a QRgb, so the colour is always
  // opaque.
  return QColor::fromRgb(static_cast<QRgb>(colour.rgb));
}

QWidget* CreateControl(const layout::ControlRecord& record, QWidget* parent) {
  QWidget* widget = CreateWidget(record, parent);
  widget->setObjectName(ToQString(layout::ObjectName(record)));
  const layout::PixelRect place = layout::PixelsOf(record);
  widget->setGeometry(place.left, place.top, place.width, place.height);
  ApplyColours(record, widget);
  return widget;
}

}  // namespace ui

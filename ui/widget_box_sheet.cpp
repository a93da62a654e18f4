#include "ui/widget_box_sheet.hpp"

#include "ui/utf8_text.hpp"

namespace ui {

void WidgetBoxSheet::Bind(calc::Box box, QLineEdit* widget) {
  const auto at = static_cast<std::size_t>(box.index);
  (box.array == calc::BoxArray::D ? inputs_.at(at) : results_.at(at)) = widget;
}

QLineEdit* WidgetBoxSheet::Widget(calc::Box box) const {
  const auto at = static_cast<std::size_t>(box.index);
  return box.array == calc::BoxArray::D ? inputs_.at(at) : results_.at(at);
}

std::string WidgetBoxSheet::Text(calc::Box box) const {
  return Widget(box)->text().toStdString();
}

void WidgetBoxSheet::SetText(calc::Box box, std::string_view text) {
  QLineEdit* widget = Widget(box);
  const QString newText = ToQString(text);
  // An unchanged box keeps its caret and selection, so a result being copied stays selected.
  if (widget->text() != newText) {
    widget->setText(newText);
    widget->setCursorPosition(0);  // a number longer than its box shows its leading digits
  }
}

}  // namespace ui

#pragma once

#include <QLineEdit>
#include <array>

#include "calc/box_sheet.hpp"

namespace ui {

// The window's text boxes as the recalculation's sheet: a write sets the box's text at once.
class WidgetBoxSheet : public calc::BoxSheet {
 public:
  void Bind(calc::Box box, QLineEdit* widget);
  QLineEdit* Widget(calc::Box box) const;

  std::string Text(calc::Box box) const override;
  void SetText(calc::Box box, std::string_view text) override;

 private:
  std::array<QLineEdit*, calc::kInputSlots> inputs_{};
  std::array<QLineEdit*, calc::kResultCount> results_{};
};

}  // namespace ui

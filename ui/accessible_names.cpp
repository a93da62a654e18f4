/*
 * Takes the layout's panels and controls and sets accessible text on the widgets the window
 * returns for them. Each panel header gets its panel's description, and each box gets the
 * description of its panel. A box with a caption shares the caption's spoken name, and its label
 * is made its buddy.
 */
#include "ui/accessible_names.hpp"

#include <QLabel>

#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/spoken.hpp"
#include "ui/frm_datos.hpp"
#include "ui/utf8_text.hpp"

namespace ui {

void DescribeControls(const FrmDatos& window) {
  for (const layout::Panel& panel : layout::kPanels) {
    window.Control(ToQString(panel.header))->setAccessibleDescription(ToQString(panel.description));
  }
  for (const layout::ControlRecord& record : layout::kControls) {
    if (!layout::BoxOf(record)) {
      continue;
    }
    QWidget* box = window.Control(record);
    box->setAccessibleDescription(ToQString(layout::PanelOf(record).description));
    // The box copies the label's name, so this must come after the label's name is set.
    if (const layout::ControlRecord* caption = layout::CaptionOf(record)) {
      // Screen readers read a labelled box by its label's name, so both carry the spoken one.
      auto* label = static_cast<QLabel*>(window.Control(*caption));
      label->setAccessibleName(ToQString(layout::SpokenName(caption->text)));
      // The buddy gives the box its Label relation, which is the only relation
      // AccessibleTextBox::relations keeps.
      label->setBuddy(box);
      box->setAccessibleName(label->accessibleName());
    }
  }
}

}  // namespace ui

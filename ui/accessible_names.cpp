#include "ui/accessible_names.hpp"

#include <QLabel>
#include <array>

#include "ui/frm_datos.hpp"
#include "ui/layout/controls.hpp"
#include "ui/layout/layout.hpp"
#include "ui/utf8_text.hpp"

namespace ui {
namespace {

struct Spoken {
  std::string_view written;
  std::string_view said;
};

// Read aloud as written, "[º]" is "ordinal" and a bracket is a bracket.
constexpr std::array<Spoken, 8> kSpokenWords = {{
    {"[\u00BA]", "en grados"},
    {"[rad]", "en radianes"},
    {"[m]", "en metros"},
    {"[m/s]", "en metros por segundo"},
    {"[m3/s]", "en metros cúbicos por segundo"},
    {"[%]", "en por ciento"},
    {"[-]", "sin unidad"},
    {"Coef.", "Coeficiente"},
}};

struct Panel {
  std::string_view header;  // the control name of the panel's header label
  std::string_view description;
};

constexpr std::array<Panel, 4> kPanels = {{
    {"Label3", "Datos geométricos para tubo redondo"},
    {"Label4", "Resultados geométricos"},
    {"Label6", "Fórmula de Manning"},
    {"Label5", "Resultados de la fórmula de Manning"},
}};

// A panel is its header and what stands below it in the header's column, down to the next header.
const Panel& PanelOf(const layout::ControlRecord& control) {
  const int centre = control.left + control.width / 2;
  const Panel* found = &kPanels.front();
  int foundTop = -1;
  for (const Panel& panel : kPanels) {
    const layout::ControlRecord* header = layout::FindControl(panel.header);
    if (header == nullptr) {
      continue;
    }
    const bool inColumn = centre >= header->left && centre < header->left + header->width;
    if (inColumn && header->top <= control.top && header->top > foundTop) {
      found = &panel;
      foundTop = header->top;
    }
  }
  return *found;
}

// A caption as a name: single blanks, without the trailing "=", as in "A: Area" for "A:  Area=".
QString SpokenCaption(std::string_view caption) {
  QString spoken = ToQString(caption).simplified();
  if (spoken.endsWith(u'=')) {
    spoken.chop(1);
  }
  return spoken.trimmed();
}

}  // namespace

QString SpokenName(std::string_view caption) {
  QString spoken = SpokenCaption(caption);
  for (const auto& [written, said] : kSpokenWords) {
    spoken.replace(ToQString(written), ToQString(said));
  }
  return spoken;
}

void DescribeControls(const FrmDatos& window) {
  for (const Panel& panel : kPanels) {
    window.Control(ToQString(panel.header))->setAccessibleDescription(ToQString(panel.description));
  }
  for (const layout::ControlRecord& record : layout::kControls) {
    if (!layout::BoxOf(record)) {
      continue;
    }
    QWidget* box = window.Control(record);
    box->setAccessibleDescription(ToQString(PanelOf(record).description));
    if (const layout::ControlRecord* caption = layout::CaptionOf(record)) {
      // Screen readers read a labelled box by its label's name, so both carry the spoken one.
      auto* label = static_cast<QLabel*>(window.Control(*caption));
      label->setAccessibleName(SpokenName(caption->text));
      label->setBuddy(box);
      box->setAccessibleName(label->accessibleName());
    }
  }
}

}  // namespace ui

/*
 * Writes the HTML of the form's controls and the attributes that tie them together for assistive
 * technology. ControlsMarkup computes the opening sheet once, then walks the controls in reading
 * order. Labels become a heading, a box's label or a paragraph, text boxes become inputs holding
 * their opening values, and the picture becomes an image. After the controls come hidden spans,
 * one per panel, which the aria-describedby attributes name through DescriptionId. Outside tells
 * whether a control lies wholly beyond the client area, and the layout JSON uses it too.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "calc/number_text.hpp"
#include "calc/recalculate.hpp"
#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/reading.hpp"
#include "layout/spoken.hpp"
#include "layout/units.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using layout::ControlKind;
using layout::ControlRecord;

std::string Attribute(std::string_view name, std::string_view value) {
  // The value goes through EscapeHtml and the result starts with a space, so attributes can be
  // joined directly.
  return " " + std::string(name) + "=\"" + EscapeHtml(value) + "\"";
}

std::string DescriptionId(const layout::Panel& panel) {
  // This id is the one that headers and boxes name in aria-describedby and that the panel's hidden
  // span carries: header "X" gives "panel-X".
  return "panel-" + std::string(panel.header);
}

std::string LabelMarkup(const ControlRecord& record) {
  std::string classes = "caption";
  if (Outside(record)) {
    classes += " outside";
  }
  if (record.border != layout::Border::None) {
    classes += " " + std::string(layout::BorderName(record.border));  // page.css draws it
  }
  std::string element = "p";
  std::string attributes =
      Attribute("id", layout::ObjectName(record)) + Attribute("class", classes);
  std::string text = EscapeHtml(record.text);
  // The checks run in this order, and only the first match applies: title, then panel header, then
  // box caption.
  if (record.name == layout::kTitleLabel) {
    element = "h1";
  } else if (const layout::Panel* panel = layout::PanelHeadedBy(record)) {
    element = "h2";
    attributes += Attribute("aria-describedby", DescriptionId(*panel));
  } else if (const ControlRecord* box = layout::BoxLabelledBy(record)) {
    // The box carries the caption's spoken name, so the caption's text is not read a second
    // time; the label stays, so that a tap on it focuses the box. (HTML allows no aria-hidden on
    // a label of a box, only on what it holds.)
    element = "label";
    attributes += Attribute("for", layout::ObjectName(*box));
    // The text is escaped before it is wrapped, so only the span's own tags are markup.
    text = "<span aria-hidden=\"true\">" + text + "</span>";
  }
  return "<" + element + attributes + ">" + text + "</" + element + ">";
}

std::string BoxMarkup(const ControlRecord& record, const calc::BoxSheet& boxes, bool first) {
  // BoxMarkup is called only for text boxes, for which BoxOf has a value.
  const calc::Box box = *layout::BoxOf(record);
  std::string attributes = Attribute("id", layout::ObjectName(record)) + Attribute("type", "text") +
                           Attribute("value", boxes.Text(box));
  if (Outside(record)) {
    attributes += Attribute("class", "outside");
  }
  // The glue's address of the box in the core's sheet, and whether an edit recalculates.
  attributes += Attribute("data-array", std::to_string(static_cast<int>(box.array))) +
                Attribute("data-index", std::to_string(box.index));
  if (box.array == calc::BoxArray::D) {
    attributes += " data-input";
  }
  if (const ControlRecord* caption = layout::CaptionOf(record)) {
    attributes += Attribute("aria-label", layout::SpokenName(caption->text));
  }
  attributes += Attribute("aria-describedby", DescriptionId(layout::PanelOf(record)));
  // A full keyboard: "." and "-" are on it on every phone, and nothing is corrected.
  attributes += Attribute("autocomplete", "off") + Attribute("autocapitalize", "off") +
                Attribute("spellcheck", "false");
  if (record.kind == ControlKind::ReadOnlyTextBox) {
    attributes += " readonly";
  }
  // first is true only for the first tab stop, so exactly one box autofocuses.
  if (first) {
    attributes += " autofocus";
  }
  return "<input" + attributes + ">";
}

std::string PictureMarkup(const ControlRecord& record, const EmbeddedImage& image) {
  return "<div" + Attribute("id", layout::ObjectName(record)) + Attribute("class", "picture") +
         Attribute("role", "img") + Attribute("aria-label", layout::kPictureName) +
         Attribute("tabindex", "0") + "><img" + Attribute("src", image.source) +
         Attribute("srcset", image.sharpSource + " 2x") +
         Attribute("width", std::to_string(image.width)) +
         Attribute("height", std::to_string(image.height)) + Attribute("alt", "") + "></div>";
}

}  // namespace

bool Outside(const ControlRecord& record) {
  const layout::PixelRect place = layout::PixelsOf(record);
  const layout::PixelRect form = layout::ClientPixels();
  // Here a control is outside when it lies wholly beyond one edge of the client area. Merely
  // touching counts: with a client width of 300, a left of 300 is outside.
  return place.left >= form.width || place.top >= form.height || place.left + place.width <= 0 ||
         place.top + place.height <= 0;
}

calc::PlainSheet OpeningSheet() {
  calc::PlainSheet sheet;
  layout::PlaceInitialTexts(sheet);
  // Recalculate runs with the default separator after the initial texts are placed, so the
  // computed boxes hold their results.
  calc::Recalculate(sheet, calc::kDefaultSeparator);
  return sheet;
}

std::string ControlsMarkup(const EmbeddedImage& picture) {
  const calc::PlainSheet boxes = OpeningSheet();
  const std::vector<const ControlRecord*> stops = layout::TabStops();
  std::string markup;
  for (const ControlRecord* record : layout::ReadingOrder()) {
    switch (record->kind) {
      case ControlKind::Label:
        markup += LabelMarkup(*record);
        break;
      case ControlKind::TextBox:
      case ControlKind::ReadOnlyTextBox:
        // stops.front() requires at least one tab stop, and only that first stop gets autofocus.
        markup += BoxMarkup(*record, boxes, record == stops.front());
        break;
      case ControlKind::Picture:
        markup += PictureMarkup(*record, picture);
        break;
    }
    markup += '\n';
  }
  // Each panel gets one hidden span that holds its escaped description, for aria-describedby to
  // point at.
  for (const layout::Panel& panel : layout::kPanels) {
    markup += "<span" + Attribute("id", DescriptionId(panel)) + " hidden>" +
              EscapeHtml(panel.description) + "</span>\n";
  }
  return markup;
}

}  // namespace web

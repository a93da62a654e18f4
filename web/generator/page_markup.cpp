#include <algorithm>
#include <string>
#include <vector>

#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/spoken.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using layout::ControlKind;
using layout::ControlRecord;

// The page's one heading, as the window's title label.
constexpr std::string_view kHeadingName = "lblTit";

std::string Attribute(std::string_view name, std::string_view value) {
  return " " + std::string(name) + "=\"" + EscapeHtml(value) + "\"";
}

std::string DescriptionId(const layout::Panel& panel) {
  return "panel-" + std::string(panel.header);
}

const layout::Panel* PanelHeadedBy(const ControlRecord& record) {
  const auto panel = std::ranges::find(layout::kPanels, record.name, &layout::Panel::header);
  return record.index == layout::kNoIndex && panel != layout::kPanels.end() ? &*panel : nullptr;
}

// The box that a caption labels, or nothing.
const ControlRecord* BoxLabelledBy(const ControlRecord& record) {
  for (const ControlRecord& box : layout::kControls) {
    if (layout::BoxOf(box) && layout::CaptionOf(box) == &record) {
      return &box;
    }
  }
  return nullptr;
}

std::string LabelMarkup(const ControlRecord& record) {
  std::string classes = "caption";
  if (record.border == layout::Border::Sunken) {
    classes += " sunken";
  } else if (record.border == layout::Border::Flat) {
    classes += " flat";
  }
  std::string element = "p";
  std::string attributes =
      Attribute("id", layout::ObjectName(record)) + Attribute("class", classes);
  if (record.name == kHeadingName) {
    element = "h1";
  } else if (const layout::Panel* panel = PanelHeadedBy(record)) {
    element = "h2";
    attributes += Attribute("aria-describedby", DescriptionId(*panel));
  } else if (const ControlRecord* box = BoxLabelledBy(record)) {
    // The box carries the caption's spoken name, so the caption is not read a second time.
    element = "label";
    attributes += Attribute("for", layout::ObjectName(*box)) + Attribute("aria-hidden", "true");
  }
  return "<" + element + attributes + ">" + EscapeHtml(record.text) + "</" + element + ">";
}

std::string BoxMarkup(const ControlRecord& record, const calc::BoxSheet& boxes, bool first) {
  std::string attributes = Attribute("id", layout::ObjectName(record)) + Attribute("type", "text") +
                           Attribute("value", boxes.Text(*layout::BoxOf(record)));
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

std::vector<const ControlRecord*> ReadingOrder() {
  std::vector<const ControlRecord*> order;
  const auto place = [&order](const ControlRecord* record) {
    if (record != nullptr && std::ranges::find(order, record) == order.end()) {
      order.push_back(record);
    }
  };
  place(layout::FindControl(kHeadingName));
  for (const ControlRecord* stop : layout::TabStops()) {
    place(layout::FindControl(layout::PanelOf(*stop).header));
    if (layout::BoxOf(*stop)) {
      place(layout::CaptionOf(*stop));
    }
    place(stop);
  }
  for (const ControlRecord& record : layout::kControls) {
    place(&record);
  }
  return order;
}

}  // namespace

std::string ControlsMarkup(const EmbeddedImage& picture, const calc::BoxSheet& boxes) {
  const std::vector<const ControlRecord*> stops = layout::TabStops();
  std::string markup;
  for (const ControlRecord* record : ReadingOrder()) {
    switch (record->kind) {
      case ControlKind::Label:
        markup += LabelMarkup(*record);
        break;
      case ControlKind::TextBox:
      case ControlKind::ReadOnlyTextBox:
        markup += BoxMarkup(*record, boxes, record == stops.front());
        break;
      case ControlKind::Picture:
        markup += PictureMarkup(*record, picture);
        break;
    }
    markup += '\n';
  }
  for (const layout::Panel& panel : layout::kPanels) {
    markup += "<span" + Attribute("id", DescriptionId(panel)) + " hidden>" +
              EscapeHtml(panel.description) + "</span>\n";
  }
  return markup;
}

}  // namespace web

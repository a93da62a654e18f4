#include <nlohmann/json.hpp>

#include <string>

#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/spoken.hpp"
#include "layout/units.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using layout::ControlRecord;
// Keys stay in the order written, so that a reader finds each control's id first.
using Json = nlohmann::ordered_json;

std::string_view KindName(layout::ControlKind kind) {
  switch (kind) {
    case layout::ControlKind::Label:
      return "label";
    case layout::ControlKind::TextBox:
      return "textBox";
    case layout::ControlKind::ReadOnlyTextBox:
      return "readOnlyTextBox";
    case layout::ControlKind::Picture:
      return "picture";
  }
  return "";
}

Json ControlJson(const ControlRecord& record) {
  Json json = {
      {"id", layout::ObjectName(record)},
      {"kind", KindName(record.kind)},
      {"left", record.left},
      {"top", record.top},
      {"width", record.width},
      {"height", record.height},
      {"tabIndex", record.tabIndex},
  };
  if (record.kind != layout::ControlKind::Picture) {
    json["text"] = record.text;
    json["face"] = record.font.face;
    json["bold"] = record.font.bold;
    json["italic"] = record.font.italic;
  }
  if (layout::BoxOf(record)) {
    const ControlRecord* caption = layout::CaptionOf(record);
    json["caption"] = layout::ObjectName(*caption);
    json["spokenName"] = layout::SpokenName(caption->text);
    json["description"] = layout::PanelOf(record).description;
  }
  return json;
}

}  // namespace

std::string LayoutJson() {
  const Json window = {
      {"name", layout::kWindow.name},
      {"title", layout::kWindow.title},
      {"clientWidth", layout::kWindow.clientWidth},
      {"clientHeight", layout::kWindow.clientHeight},
      {"twipsPerPixel", layout::kTwipsPerPixel},
  };
  Json controls = Json::array();
  for (const ControlRecord& record : layout::kControls) {
    controls.push_back(ControlJson(record));
  }
  Json tabStops = Json::array();
  for (const ControlRecord* stop : layout::TabStops()) {
    tabStops.push_back(layout::ObjectName(*stop));
  }
  const Json json = {
      {"window", window},
      {"controls", controls},
      {"tabStops", tabStops},
      {"pictureName", layout::kPictureName},
  };
  return json.dump(2) + "\n";
}

}  // namespace web

#include <string>

#include "layout/controls.hpp"
#include "layout/layout.hpp"
#include "layout/spoken.hpp"
#include "layout/units.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using layout::ControlRecord;

std::string Json(std::string_view text) {
  return JsonString(text);
}

std::string Json(int number) {
  return std::to_string(number);
}

std::string Json(bool flag) {
  return flag ? "true" : "false";
}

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

std::string ControlJson(const ControlRecord& record) {
  std::string json = "{\"id\":" + Json(layout::ObjectName(record)) +
                     ",\"kind\":" + Json(KindName(record.kind)) + ",\"left\":" + Json(record.left) +
                     ",\"top\":" + Json(record.top) + ",\"width\":" + Json(record.width) +
                     ",\"height\":" + Json(record.height) +
                     ",\"tabIndex\":" + Json(record.tabIndex);
  if (record.kind != layout::ControlKind::Picture) {
    json += ",\"text\":" + Json(record.text) + ",\"face\":" + Json(record.font.face) +
            ",\"bold\":" + Json(record.font.bold) + ",\"italic\":" + Json(record.font.italic);
  }
  if (layout::BoxOf(record)) {
    const ControlRecord* caption = layout::CaptionOf(record);
    json += ",\"caption\":" + Json(layout::ObjectName(*caption)) +
            ",\"spokenName\":" + Json(layout::SpokenName(caption->text)) +
            ",\"description\":" + Json(layout::PanelOf(record).description);
  }
  return json + "}";
}

}  // namespace

std::string LayoutJson() {
  std::string json = "{\"window\":{\"name\":" + Json(layout::kWindow.name) +
                     ",\"title\":" + Json(layout::kWindow.title) +
                     ",\"clientWidth\":" + Json(layout::kWindow.clientWidth) +
                     ",\"clientHeight\":" + Json(layout::kWindow.clientHeight) +
                     ",\"twipsPerPixel\":" + Json(layout::kTwipsPerPixel) + "},\n\"controls\":[\n";
  for (const ControlRecord& record : layout::kControls) {
    json += ControlJson(record) + (&record == &layout::kControls.back() ? "\n" : ",\n");
  }
  json += "],\n\"tabStops\":[";
  const auto stops = layout::TabStops();
  for (const ControlRecord* stop : stops) {
    json += Json(layout::ObjectName(*stop)) + (stop == stops.back() ? "" : ",");
  }
  return json + "],\n\"pictureName\":" + Json(layout::kPictureName) + "}\n";
}

}  // namespace web

/*
 * Writes the layout table as the JSON that the page's tests hold the page against. It is one
 * object with the window, each control in table order, the tab and reading orders as control ids,
 * the faces, the styles in use, the look colours, the window icons and the picture's name.
 * LayoutJson puts this together from helpers that each turn one kind of table entry into JSON.
 * Outside and StrongerTextColour are the same functions the page markup draws on, so the JSON
 * states the same facts the page was built from.
 */
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "layout/controls.hpp"
#include "layout/faces.hpp"
#include "layout/image_files.hpp"
#include "layout/layout.hpp"
#include "layout/look.hpp"
#include "layout/reading.hpp"
#include "layout/spoken.hpp"
#include "layout/units.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/font_subsets.hpp"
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
  // A kind outside the four listed gets an empty name.
  return "";
}

// A colour of the table: its #rrggbb as drawn, and the system colour's role where it is one.
Json ColourJson(layout::Colour colour) {
  // Every colour carries its resolved rgb. A role is added only for the ButtonFace and WindowText
  // system colours, so any other colour carries rgb alone.
  Json json = {{"rgb", HexColour(layout::ResolveRgb(colour))}};
  if (colour.role == layout::SystemColour::ButtonFace) {
    json["role"] = layout::kButtonFaceColour.name;
  } else if (colour.role == layout::SystemColour::WindowText) {
    json["role"] = layout::kWindowTextColour.name;
  }
  return json;
}

Json PixelsJson(const layout::PixelRect& pixels) {
  return {{"left", pixels.left},
          {"top", pixels.top},
          {"width", pixels.width},
          {"height", pixels.height}};
}

Json FontJson(const layout::FontStyle& font) {
  return {{"face", font.face},
          {"points", font.points},
          {"pixelSize", layout::PointsToPixels(font.points)},
          {"bold", font.bold},
          {"italic", font.italic}};
}

Json FacesJson() {
  Json faces = Json::array();
  for (const layout::Face& face : layout::kFaces) {
    faces.push_back({{"name", face.name},
                     {"drawingFamilies", layout::DrawingFamilies(face.name)},
                     {"standIn", face.standIn},
                     {"generic", layout::GenericFamilyName(face.generic)}});
  }
  return faces;
}

Json StylesJson() {
  Json styles = Json::array();
  for (const FaceStyle& style : StylesInUse()) {
    styles.push_back({{"face", style.face},
                      {"bold", style.bold},
                      {"italic", style.italic},
                      {"standInFile", StandInFile(style)}});
  }
  return styles;
}

Json LookJson() {
  Json look = Json::object();
  for (const layout::LookColour& colour : layout::kLookColours) {
    // Entries are keyed by colour name, so a repeated name would overwrite the earlier one.
    look[colour.name] = {{"rgb", HexColour(colour.rgb)}, {"opacityPercent", colour.opacityPercent}};
  }
  return look;
}

Json IconsJson() {
  Json icons = Json::array();
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    icons.push_back(icon.file);
  }
  return icons;
}

Json ControlJson(const ControlRecord& record) {
  // The control's table units and its converted pixel rectangle both appear, so a test can check
  // either.
  Json json = {
      {"id", layout::ObjectName(record)},
      {"kind", KindName(record.kind)},
      {"left", record.left},
      {"top", record.top},
      {"width", record.width},
      {"height", record.height},
      {"pixels", PixelsJson(layout::PixelsOf(record))},
      {"outside", Outside(record)},
      {"tabIndex", record.tabIndex},
      {"background", ColourJson(record.background)},
      {"border", layout::BorderName(record.border)},
  };
  // A picture carries only its image file. Every other kind carries text, text colour, alignment
  // and font.
  if (record.kind == layout::ControlKind::Picture) {
    json["image"] = layout::ImageFileName(record);
  } else {
    json["text"] = record.text;
    json["textColour"] = ColourJson(record.textColour);
    json["alignment"] = layout::AlignmentName(record.alignment);
    json["font"] = FontJson(record.font);
    // strongerTextColour appears only where StrongerTextColour returns a value.
    if (const std::optional<std::uint32_t> stronger = StrongerTextColour(record)) {
      json["strongerTextColour"] = {{"rgb", HexColour(*stronger)}};
    }
  }
  if (const layout::Panel* panel = layout::PanelHeadedBy(record)) {
    json["heads"] = panel->description;
  }
  // Only box controls get box, caption, spokenName and description. array is the enum's integer
  // value, the same number the page's data-array attribute holds.
  if (const std::optional<calc::Box> box = layout::BoxOf(record)) {
    json["box"] = {{"array", static_cast<int>(box->array)}, {"index", box->index}};
    const ControlRecord* caption = layout::CaptionOf(record);
    // Every box must have a caption here, because CaptionOf's result is dereferenced directly.
    json["caption"] = layout::ObjectName(*caption);
    json["spokenName"] = layout::SpokenName(caption->text);
    json["description"] = layout::PanelOf(record).description;
  }
  return json;
}

}  // namespace

std::string LayoutJson() {
  // The client size appears in table units and in pixels, with the twips-per-pixel ratio between
  // them.
  const Json window = {
      {"name", layout::kWindow.name},
      {"title", layout::kWindow.title},
      {"language", layout::kLanguage},
      {"titleLabel", layout::kTitleLabel},
      {"clientWidth", layout::kWindow.clientWidth},
      {"clientHeight", layout::kWindow.clientHeight},
      {"pixels", PixelsJson(layout::ClientPixels())},
      {"twipsPerPixel", layout::kTwipsPerPixel},
      {"background", ColourJson(layout::kWindow.background)},
      {"font", FontJson(layout::kWindow.font)},
  };
  Json controls = Json::array();
  for (const ControlRecord& record : layout::kControls) {
    controls.push_back(ControlJson(record));
  }
  Json tabStops = Json::array();
  // TabStops and ReadingOrder yield pointers into the table, and only each control's id is
  // written.
  for (const ControlRecord* stop : layout::TabStops()) {
    tabStops.push_back(layout::ObjectName(*stop));
  }
  Json readingOrder = Json::array();
  for (const ControlRecord* record : layout::ReadingOrder()) {
    readingOrder.push_back(layout::ObjectName(*record));
  }
  const Json json = {
      {"window", window},
      {"controls", controls},
      {"tabStops", tabStops},
      {"readingOrder", readingOrder},
      {"faces", FacesJson()},
      {"fontStyles", StylesJson()},
      {"look", LookJson()},
      {"icons", IconsJson()},
      {"pictureName", layout::kPictureName},
  };
  // The JSON is indented by two spaces and ends with a newline, like the manifest.
  return json.dump(2) + "\n";
}

}  // namespace web

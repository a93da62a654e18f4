/*
 * Builds the web app manifest as JSON text. AppManifest lists each icon with purpose "any", then
 * the one maskable icon, then each screenshot, with ImageJson shaping every entry. The page's form
 * background serves as both background and theme colour. Keys stay in the order written because
 * ordered_json is used.
 */
#include "web/generator/app_manifest.hpp"

#include <nlohmann/json.hpp>

#include "layout/layout.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using Json = nlohmann::ordered_json;

// Every entry claims image/png, and sizes is "WIDTHxHEIGHT": a 192 by 192 icon gives "192x192".
Json ImageJson(const SiteImage& image) {
  return {
      {"src", image.file},
      {"sizes", std::to_string(image.width) + "x" + std::to_string(image.height)},
      {"type", "image/png"},
  };
}

Json IconJson(const SiteImage& icon, std::string_view purpose) {
  Json json = ImageJson(icon);
  json["purpose"] = purpose;
  return json;
}

// A screenshot for the richer install sheets: wide ones for desktops, narrow ones for phones.
Json ScreenshotJson(const SiteImage& screenshot) {
  // A square screenshot is not wider than tall, so it counts as narrow.
  const bool wide = screenshot.width > screenshot.height;
  Json json = ImageJson(screenshot);
  json["form_factor"] = wide ? "wide" : "narrow";
  json["label"] = wide ? "El cálculo en una pantalla ancha" : "El cálculo en un teléfono";
  return json;
}

}  // namespace

std::string AppManifest(const AppFacts& facts) {
  Json icons = Json::array();
  for (const SiteImage& icon : facts.icons) {
    icons.push_back(IconJson(icon, "any"));
  }
  // Exactly one maskable entry always follows all the "any" icons.
  icons.push_back(IconJson(facts.maskableIcon, "maskable"));
  Json screenshots = Json::array();
  for (const SiteImage& screenshot : facts.screenshots) {
    screenshots.push_back(ScreenshotJson(screenshot));
  }
  const std::string background = FormBackground();
  const Json manifest = {
      {"id", facts.id},
      {"name", layout::kWindow.title},
      {"short_name", layout::kWindow.title},
      {"description", facts.description},
      {"lang", layout::kLanguage},
      {"start_url", "./"},
      {"scope", "./"},
      {"display", "standalone"},
      // Upright on a phone, on its side, or on a desktop: the page lays itself out for each.
      {"orientation", "any"},
      {"categories", Json::array({"utilities", "productivity"})},
      {"background_color", background},
      {"theme_color", background},
      {"icons", icons},
      {"screenshots", screenshots},
  };
  // The JSON is indented by two spaces and ends with a newline.
  return manifest.dump(2) + "\n";
}

}  // namespace web

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace web {

// A PNG image of the page's site, by its file name beside the manifest.
struct SiteImage {
  std::string file;
  int width = 0;
  int height = 0;
};

// What the manifest says of the app beyond the layout's name, language and colours.
struct AppFacts {
  std::string_view id;                     // the app's identity, stable wherever the site is served
  std::string_view description;            // one line, in the layout's language
  std::span<const SiteImage> icons;        // the icon on a clear ground, at each size
  const SiteImage& maskableIcon;           // on an opaque ground, the drawing inside the safe zone
  std::span<const SiteImage> screenshots;  // each wide or narrow, as its shape says
};

// The web app manifest of the page's site, as JSON.
std::string AppManifest(const AppFacts& facts);

}  // namespace web

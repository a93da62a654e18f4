// Writes the calculator's web page from the layout table, the core's WebAssembly build, the
// images and the subset fonts:
//
//   make_page --font-list --output=FILE
//       a line "KEY<tab>STAND-IN FILE" for each face and style that the controls show, the fonts
//       that the page embeds
//   make_page --characters=KEY --output=FILE
//       the characters that the controls show in that face and style, for the subset to embed
//   make_page --layout --output=FILE
//       the layout table as JSON, which the page's tests hold the page against
//   make_page --output=FILE OPTION...
//       the page as one file that needs nothing beside it
//   make_page --output=DIR --site OPTION...
//       DIR/index.html, the same page, with a web app manifest, its icons and a service worker
//       that keep it for use offline
//
// OPTION: --template=page.html --style=page.css --first-frame=first_frame.js --script=page.js
//   --core=core_sheet.js --wasm=calculo_core.wasm --images=DIR (the layout's images)
//   --fonts=DIR (KEY.woff2 for each line of --font-list) --summary=TEXT --program=NAME; with
//   --site also --worker=service-worker.js, --app-id=ID and --screenshot=FILE.png (once for
//   each).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/number_text.hpp"
#include "layout/image_files.hpp"
#include "layout/layout.hpp"
#include "web/generator/app_manifest.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/font_subsets.hpp"
#include "web/generator/page_parts.hpp"
#include "web/generator/page_scripts.hpp"

namespace {

namespace fs = std::filesystem;

using Options = std::multimap<std::string, std::string>;

Options ReadOptions(int argc, char* argv[]) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0) {
      throw std::invalid_argument("not an option: " + argument);
    }
    options.emplace(argument.substr(2, equals - 2),
                    equals == std::string::npos ? "" : argument.substr(equals + 1));
  }
  return options;
}

const std::string& Option(const Options& options, const std::string& name) {
  const auto found = options.find(name);
  if (found == options.end()) {
    throw std::invalid_argument("missing --" + name);
  }
  return found->second;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot read " + path.string());
  }
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::string DataUrl(std::string_view type, std::string_view bytes) {
  return "data:" + std::string(type) + ";base64," + web::Base64(bytes);
}

// A PNG's width and height, from its header.
std::pair<int, int> PngSize(std::string_view png) {
  if (png.size() < 24 || png.substr(1, 3) != "PNG") {
    throw std::invalid_argument("not a PNG image");
  }
  const auto word = [png](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = value << 8 | static_cast<unsigned char>(png[at + i]);
    }
    return value;
  };
  return {word(16), word(20)};
}

web::EmbeddedImage Picture(const fs::path& images) {
  const auto picture = std::ranges::find(layout::kControls, layout::ControlKind::Picture,
                                         &layout::ControlRecord::kind);
  const std::string_view file = layout::ImageFileName(*picture);
  const std::string drawing = ReadFile(images / file);
  const auto [width, height] = PngSize(drawing);
  const std::string sharp = ReadFile(images / layout::SharpImage(file));
  return {DataUrl("image/png", drawing), DataUrl("image/png", sharp), width, height};
}

// Scripts and styles by their hashes alone: the head's and the end's scripts, the style sheet.
std::string Policy(const std::vector<std::string>& scripts, const std::string& style, bool site) {
  std::string policy = "default-src 'none'; script-src";
  for (const std::string& script : scripts) {
    policy += " 'sha256-" + web::Sha256Base64(script) + "'";
  }
  policy += " 'wasm-unsafe-eval'; style-src 'sha256-" + web::Sha256Base64(style) +
            "'; base-uri 'none'; form-action 'none'";
  return policy + (site ? "; img-src data: 'self'; manifest-src 'self'; worker-src 'self'"
                        : "; img-src data:");
}

// What shows the page outside itself: its colour for the browser's own bars, its icons in a tab,
// and on its site the icon for a home screen and the manifest that installs it.
std::string AppTags(const fs::path& images, bool site) {
  std::string tags = "<meta name=\"theme-color\" content=\"" + web::FormBackground() + "\">\n";
  for (const layout::IconImage& icon : layout::kWindowIcons) {
    const std::string png = ReadFile(images / icon.file);
    const auto [width, height] = PngSize(png);
    tags += "<link rel=\"icon\" type=\"image/png\" sizes=\"" + std::to_string(width) + "x" +
            std::to_string(height) + "\" href=\"" + DataUrl("image/png", png) + "\">\n";
  }
  if (site) {
    tags += "<link rel=\"apple-touch-icon\" href=\"" + std::string(layout::kTouchIcon.file) +
            "\">\n<link rel=\"manifest\" href=\"manifest.webmanifest\">\n";
  }
  return tags;
}

std::string PageHtml(const Options& options, bool site) {
  const fs::path images = Option(options, "images");
  const fs::path fontFolder = Option(options, "fonts");
  std::vector<web::EmbeddedFont> fonts;
  for (const web::FaceStyle& style : web::StylesInUse()) {
    fonts.push_back({style, ReadFile(fontFolder / (web::StyleKey(style) + ".woff2"))});
  }
  const web::EmbeddedImage picture = Picture(images);
  const std::string style = web::PageStyle(ReadFile(Option(options, "style")), picture);
  const web::HeadScript head =
      web::FirstFrameScript(fonts, ReadFile(Option(options, "first-frame")));
  const std::string script = "\n\"use strict\";\n" + ReadFile(Option(options, "core")) + "\n" +
                             ReadFile(Option(options, "script"));

  return web::FilledIn(
      ReadFile(Option(options, "template")),
      {
          {"@ROOT_ATTRIBUTES@", site ? " data-service-worker=\"service-worker.js\"" : ""},
          {"@LANGUAGE@", layout::kLanguage},
          {"@POLICY@", Policy({head.script, script}, style, site)},
          {"@SUMMARY@", web::EscapeHtml(Option(options, "summary"))},
          {"@TITLE@", web::EscapeHtml(layout::kWindow.title)},
          {"@APP_TAGS@", AppTags(images, site)},
          {"@STYLE@", style},
          {"@FONTS@", head.blocks},
          {"@FIRST_FRAME@", head.script},
          {"@FORM@", layout::kWindow.name},
          {"@CONTROLS@", web::ControlsMarkup(picture)},
          {"@CORE@", web::CoreBlock(ReadFile(Option(options, "wasm")))},
          {"@SCRIPT@", script},
      });
}

// Copies a PNG file into the site's folder, as the manifest lists it.
web::SiteImage CopiedImage(const fs::path& image, const fs::path& folder) {
  const std::string png = ReadFile(image);
  WriteFile(folder / image.filename(), png);
  const auto [width, height] = PngSize(png);
  return {image.filename().string(), width, height};
}

void WriteSite(const Options& options, const fs::path& folder) {
  fs::create_directories(folder);
  const std::string page = PageHtml(options, true);
  WriteFile(folder / "index.html", page);

  const fs::path images = Option(options, "images");
  std::vector<web::SiteImage> icons;
  for (const layout::IconImage& icon : layout::kAppIcons) {
    icons.push_back(CopiedImage(images / icon.file, folder));
  }
  const web::SiteImage maskable = CopiedImage(images / layout::kMaskableAppIcon.file, folder);
  std::vector<web::SiteImage> screenshots;
  for (auto [at, end] = options.equal_range("screenshot"); at != end; ++at) {
    screenshots.push_back(CopiedImage(at->second, folder));
  }
  const std::string manifest = web::AppManifest({
      .id = Option(options, "app-id"),
      .description = Option(options, "summary"),
      .icons = icons,
      .maskableIcon = maskable,
      .screenshots = screenshots,
  });
  WriteFile(folder / "manifest.webmanifest", manifest);

  // The worker keeps what the page needs offline: itself, its manifest and its icons; the
  // screenshots serve only an install sheet. A new version of any of them gets a new cache, and
  // the old one goes.
  icons.push_back(maskable);
  icons.push_back(CopiedImage(images / layout::kTouchIcon.file, folder));
  std::string files = "'./', 'index.html', 'manifest.webmanifest'";
  std::string kept = page + manifest;
  for (const web::SiteImage& icon : icons) {
    files += ", '" + icon.file + "'";
    kept += ReadFile(folder / icon.file);
  }
  const std::string cacheName =
      Option(options, "program") + "-" + web::Sha256Base64(kept).substr(0, 16);
  WriteFile(folder / "service-worker.js",
            web::FilledIn(ReadFile(Option(options, "worker")),
                          {{"@CACHE_NAME@", cacheName}, {"@FILES@", files}}));
}

}  // namespace

int main(int argc, char* argv[]) {
  try {
    const Options options = ReadOptions(argc, argv);
    const fs::path output = Option(options, "output");
    if (options.contains("layout")) {
      WriteFile(output, web::LayoutJson());
    } else if (options.contains("font-list")) {
      WriteFile(output, web::FontList());
    } else if (options.contains("characters")) {
      WriteFile(output, web::CharactersOfStyleKey(Option(options, "characters")));
    } else if (options.contains("site")) {
      WriteSite(options, output);
    } else {
      WriteFile(output, PageHtml(options, false));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_page: %s\n", error.what());
    return 1;
  }
  return 0;
}

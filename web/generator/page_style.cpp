#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "layout/controls.hpp"
#include "layout/faces.hpp"
#include "layout/layout.hpp"
#include "layout/units.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using layout::ControlKind;
using layout::ControlRecord;

// The system colours as the desktop window shows them, with Qt's Fusion palette.
constexpr std::uint32_t kButtonFace = 0xEFEFEF;
constexpr std::uint32_t kWindowText = 0x000000;

// Where a text colour is too faint on its background: WCAG's minimum for ordinary text.
constexpr double kMinimumContrast = 4.5;

// The generic family after each face's stand-ins.
std::string_view GenericFamily(std::string_view face) {
  return face == "Times New Roman" ? "serif" : "sans-serif";
}

std::uint32_t Resolve(layout::Colour colour) {
  switch (colour.role) {
    case layout::SystemColour::ButtonFace:
      return kButtonFace;
    case layout::SystemColour::WindowText:
      return kWindowText;
    case layout::SystemColour::None:
      break;
  }
  return colour.rgb;
}

std::string Hex(std::uint32_t rgb) {
  char text[8];
  const auto end = std::to_chars(text + 1, text + sizeof text, rgb | 0x1000000, 16).ptr;
  text[0] = '#';
  text[1] = '#';  // the leading 1 that kept the zeros
  return std::string(text + 1, end);
}

std::string Number(double value) {
  char text[32];
  const double rounded = std::round(value * 1000) / 1000;
  return std::string(text, std::to_chars(text, text + sizeof text, rounded).ptr);
}

// Pixels of the layout, as the number that the page's style sheet scales with the form.
std::string Twips(int twips) {
  return Number(static_cast<double>(twips) / layout::kTwipsPerPixel);
}

std::string Length(double pixels) {
  return "calc(" + Number(pixels) + "*var(--px))";
}

double Luminance(std::uint32_t rgb) {
  const auto channel = [rgb](int shift) {
    const double c = static_cast<double>(rgb >> shift & 0xff) / 255;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double Contrast(std::uint32_t a, std::uint32_t b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The text colour, darkened in its own hue until it passes on its background.
std::uint32_t Passing(std::uint32_t text, std::uint32_t background) {
  double scale = 1;
  std::uint32_t darker = text;
  while (Contrast(darker, background) < kMinimumContrast && scale > 0) {
    scale -= 0.01;
    darker = 0;
    for (const int shift : {16, 8, 0}) {
      const auto channel = static_cast<std::uint32_t>(std::lround((text >> shift & 0xff) * scale));
      darker |= channel << shift;
    }
  }
  return darker;
}

std::string FontFamilies(std::string_view face) {
  std::string families = "\"" + std::string(face) + "\"";
  for (const std::string_view family : layout::DrawingFamilies(face)) {
    if (family != face) {
      families += ",\"" + std::string(family) + "\"";
    }
  }
  return families + "," + std::string(GenericFamily(face));
}

std::string Font(const layout::FontStyle& font) {
  return std::string(font.italic ? "italic " : "") + (font.bold ? "bold " : "") +
         Length(layout::PointsToPixels(font.points)) + " " + FontFamilies(font.face);
}

// The one style in which the layout uses a face: each face is embedded once.
const layout::FontStyle& StyleOf(std::string_view face) {
  const layout::FontStyle* style = nullptr;
  for (const ControlRecord& record : layout::kControls) {
    if (record.font.face != face) {
      continue;
    }
    if (style != nullptr &&
        (style->bold != record.font.bold || style->italic != record.font.italic)) {
      throw std::invalid_argument("the layout uses " + std::string(face) + " in two styles");
    }
    style = &record.font;
  }
  if (style == nullptr) {
    throw std::invalid_argument("the layout does not use " + std::string(face));
  }
  return *style;
}

std::string FontFace(const EmbeddedFont& font) {
  const layout::FontStyle& style = StyleOf(font.face);
  return "@font-face{font-family:\"" + std::string(font.face) +
         "\";font-weight:" + (style.bold ? "bold" : "normal") +
         ";font-style:" + (style.italic ? "italic" : "normal") +
         ";font-display:block;src:url(data:font/woff2;base64," + Base64(font.woff2) +
         ") format(\"woff2\")}\n";
}

std::string_view TextAlign(layout::Alignment alignment) {
  switch (alignment) {
    case layout::Alignment::Left:
      return "left";
    case layout::Alignment::Right:
      return "right";
    case layout::Alignment::Centre:
      return "center";
  }
  return "left";
}

// A control's place and size go to the custom properties from which the common rules compute
// them at the form's scale, on whole device pixels.
std::string ControlRule(const ControlRecord& record) {
  std::string rule = IdSelector(layout::ObjectName(record)) + "{--left:" + Twips(record.left) +
                     ";--top:" + Twips(record.top) + ";--width:" + Twips(record.width) +
                     ";--height:" + Twips(record.height) +
                     ";background:" + Hex(Resolve(record.background));
  if (record.kind != ControlKind::Picture) {
    rule += ";color:" + Hex(Resolve(record.textColour)) + ";font:" + Font(record.font) +
            ";text-align:" + std::string(TextAlign(record.alignment));
  }
  return rule + "}\n";
}

}  // namespace

std::string PageStyle(std::string_view common, std::span<const EmbeddedFont> fonts,
                      const EmbeddedImage& picture) {
  const double formWidth =
      static_cast<double>(layout::kWindow.clientWidth) / layout::kTwipsPerPixel;
  std::string style =
      ":root{--form-width:" + Number(formWidth) + ";--form-height:" +
      Number(static_cast<double>(layout::kWindow.clientHeight) / layout::kTwipsPerPixel) +
      ";--button-face:" + FormBackground() + "}\n";
  for (const EmbeddedFont& font : fonts) {
    style += FontFace(font);
  }
  style += common;
  // A form scaled down to a narrow screen, a phone's, stands at the top, where a keyboard that
  // opens below it leaves it in view.
  style += "@media (max-width:" + Number(formWidth - 0.02) + "px){body{align-items:start}}\n";
  for (const ControlRecord& record : layout::kControls) {
    style += ControlRule(record);
  }
  style +=
      ".picture img{width:" + Length(picture.width) + ";height:" + Length(picture.height) + "}\n";
  std::string stronger;
  for (const ControlRecord& record : layout::kControls) {
    const std::uint32_t text = Resolve(record.textColour);
    const std::uint32_t background = Resolve(record.background);
    if (record.kind != ControlKind::Picture && Contrast(text, background) < kMinimumContrast) {
      stronger += IdSelector(layout::ObjectName(record)) +
                  "{color:" + Hex(Passing(text, background)) + "}\n";
    }
  }
  if (!stronger.empty()) {
    style += "@media (prefers-contrast:more){\n" + stronger + "}\n";
  }
  return style;
}

std::string FormBackground() {
  return Hex(Resolve(layout::kWindow.background));
}

std::string CharactersInFace(std::string_view face) {
  std::set<std::string> characters;
  const auto add = [&characters](std::string_view text) {
    // UTF-8: a character is a lead byte and its continuation bytes.
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = at + 1;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
      }
      characters.insert(std::string(text.substr(at, end - at)));
      at = end;
    }
  };
  for (const ControlRecord& record : layout::kControls) {
    if (record.font.face != face) {
      continue;
    }
    if (layout::BoxOf(record)) {
      for (char c = ' '; c <= '~'; ++c) {
        characters.insert(std::string(1, c));
      }
    } else {
      add(record.text);
    }
  }
  std::string all;
  for (const std::string& character : characters) {
    all += character;
  }
  return all;
}

}  // namespace web

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "layout/controls.hpp"
#include "layout/faces.hpp"
#include "layout/layout.hpp"
#include "layout/look.hpp"
#include "layout/units.hpp"
#include "web/generator/encoding.hpp"
#include "web/generator/page_parts.hpp"

namespace web {
namespace {

using layout::ControlKind;
using layout::ControlRecord;

// Where a text colour is too faint on its background: WCAG's minimum for ordinary text; and a
// focus indicator's minimum on what surrounds it.
constexpr double kMinimumContrast = 4.5;
constexpr double kFocusContrast = 3;

// The smallest text in the phone's column, in CSS pixels: in a box that takes typing 16, below
// which a phone zooms into the box that takes the focus and leaves the page zoomed; in a result
// box 14, and in a box's caption 13, small enough for every box to be in view at once.
constexpr double kPhoneTypingText = 16;
constexpr double kPhoneResultText = 14;
constexpr double kPhoneCaptionText = 13;

// A touch screen larger than the form shows it larger, up to this many times its size, and this
// many CSS pixels from every edge of the viewport.
constexpr int kLargestTouchScale = 2;
constexpr int kTouchMargin = 8;

// The name by which the common rules ask for the viewport in which the form does not fit at its
// own size; the generator puts the condition in its place.
constexpr std::string_view kFormDoesNotFit = "(--form-does-not-fit)";

std::string Number(double value) {
  char text[32];
  const double rounded = std::round(value * 1000) / 1000;
  return std::string(text, std::to_chars(text, text + sizeof text, rounded).ptr);
}

// A colour of the look as CSS takes it.
std::string Css(const layout::LookColour& colour) {
  if (colour.opacityPercent >= 100) {
    return HexColour(colour.rgb);
  }
  return "rgb(" + std::to_string(colour.rgb >> 16 & 0xff) + " " +
         std::to_string(colour.rgb >> 8 & 0xff) + " " + std::to_string(colour.rgb & 0xff) + " / " +
         std::to_string(colour.opacityPercent) + "%)";
}

std::string Length(double pixels) {
  return "calc(" + Number(pixels) + "*var(--px))";
}

// The text's pixels scale apart from the form's, so that the phone's column can enlarge the text
// alone.
std::string TextSize(double pixels) {
  return "calc(" + Number(pixels) + "*var(--text))";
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

// The colour, darkened in its own hue until it meets `minimum` on each of `backgrounds`.
std::uint32_t DarkenedToMinimumContrast(std::uint32_t colour,
                                        std::initializer_list<std::uint32_t> backgrounds,
                                        double minimum) {
  const auto passes = [&](std::uint32_t candidate) {
    return std::ranges::all_of(backgrounds, [&](std::uint32_t background) {
      return Contrast(candidate, background) >= minimum;
    });
  };
  double scale = 1;
  std::uint32_t darker = colour;
  while (!passes(darker) && scale > 0) {
    scale -= 0.01;
    darker = 0;
    for (const int shift : {16, 8, 0}) {
      const auto channel =
          static_cast<std::uint32_t>(std::lround((colour >> shift & 0xff) * scale));
      darker |= channel << shift;
    }
  }
  return darker;
}

// The ring of a focused box in the phone's column: the window's focus colour, darkened in its own
// hue until it stands out from all that it can touch there, the form, a box's edge and the boxes'
// backgrounds, as WCAG asks of a focus indicator.
std::uint32_t FocusRing() {
  std::uint32_t ring = layout::kBoxFocusEdge.rgb;
  for (const ControlRecord& record : layout::kControls) {
    if (layout::BoxOf(record)) {
      ring = DarkenedToMinimumContrast(ring,
                                       {layout::kButtonFaceColour.rgb, layout::kBoxEdge.rgb,
                                        layout::ResolveRgb(record.background)},
                                       kFocusContrast);
    }
  }
  return ring;
}

std::string FontFamilies(std::string_view face) {
  std::string families = "\"" + std::string(face) + "\"";
  for (const std::string_view family : layout::DrawingFamilies(face)) {
    if (family != face) {
      families += ",\"" + std::string(family) + "\"";
    }
  }
  const layout::Face* known = layout::FindFace(face);
  return families + "," +
         std::string(
             layout::GenericFamilyName(known ? known->generic : layout::GenericFamily::SansSerif));
}

// The font's declarations, one by one: the engine parses a shorthand that holds a var() again
// for each element, and the longhands only where they hold one. --leading is the line height,
// the engine's own unless the column sets one.
std::string Font(const layout::FontStyle& font) {
  return "font-family:" + FontFamilies(font.face) +
         ";font-size:" + TextSize(layout::PointsToPixels(font.points)) +
         ";line-height:var(--leading)" + (font.bold ? ";font-weight:bold" : "") +
         (font.italic ? ";font-style:italic" : "");
}

// The controls' own rules: each control's place and size, which go to the custom properties from
// which the common rules compute them at the form's scale, on whole device pixels; and its colours,
// font and alignment, each in one rule for every control that shares it.
std::string ControlRules() {
  std::string rules;
  std::vector<std::pair<std::string, std::string>> shared;  // declaration, selectors: first first
  const auto share = [&shared](std::string declaration, const std::string& selector) {
    const auto found = std::ranges::find(shared, declaration, &decltype(shared)::value_type::first);
    if (found == shared.end()) {
      shared.emplace_back(std::move(declaration), selector);
    } else {
      found->second += "," + selector;
    }
  };
  for (const ControlRecord& record : layout::kControls) {
    const std::string selector = IdSelector(layout::ObjectName(record));
    const layout::PixelRect place = layout::PixelsOf(record);
    rules += selector + "{--left:" + std::to_string(place.left) +
             ";--top:" + std::to_string(place.top) + ";--width:" + std::to_string(place.width) +
             ";--height:" + std::to_string(place.height) + "}\n";
    share("background:" + HexColour(layout::ResolveRgb(record.background)), selector);
    if (record.kind != ControlKind::Picture) {
      share("color:" + HexColour(layout::ResolveRgb(record.textColour)), selector);
      share(Font(record.font), selector);
      share("--align:" + std::string(layout::AlignmentName(record.alignment)), selector);
    }
  }
  for (const auto& [declaration, selectors] : shared) {
    rules += selectors + "{" + declaration + "}\n";
  }
  return rules;
}

// The style sheet without its comments and with no more blanks than it needs: one between words,
// none around braces, semicolons, commas and child combinators, none after a colon. (A blank
// before a colon can be a descendant combinator.)
std::string Compact(std::string_view css) {
  std::string compact;
  bool blank = false;
  for (std::size_t at = 0; at < css.size(); ++at) {
    if (css.substr(at, 2) == "/*") {
      const std::size_t end = css.find("*/", at + 2);
      if (end == std::string_view::npos) {
        throw std::invalid_argument("a comment of the style sheet has no end");
      }
      at = end + 1;
      blank = true;
      continue;
    }
    const char c = css[at];
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      blank = true;
      continue;
    }
    const auto in = [](std::string_view set, char found) {
      return set.find(found) != std::string_view::npos;
    };
    if (blank && !compact.empty() && !in("{};,>:", compact.back()) && !in("{};,>", c)) {
      compact += ' ';
    }
    blank = false;
    compact += c;
  }
  return compact + "\n";
}

// The scale of the text in the phone's column that makes the smallest text of the controls that
// `counts` the given size.
template <typename Predicate>
std::string PhoneTextScale(double pixels, Predicate counts) {
  int smallest = 0;
  for (const ControlRecord& record : layout::kControls) {
    if (counts(record)) {
      const int size = layout::PointsToPixels(record.font.points);
      smallest = smallest == 0 ? size : std::min(smallest, size);
    }
  }
  return Number(pixels / smallest) + "px";
}

// The viewports in which the form does not fit at its own size.
std::string FormDoesNotFit() {
  const layout::PixelRect form = layout::ClientPixels();
  return "((width<" + std::to_string(form.width) + "px) or (height<" + std::to_string(form.height) +
         "px))";
}

}  // namespace

std::optional<std::uint32_t> StrongerTextColour(const ControlRecord& record) {
  if (record.kind == ControlKind::Picture) {
    return std::nullopt;
  }
  const std::uint32_t text = layout::ResolveRgb(record.textColour);
  const std::uint32_t background = layout::ResolveRgb(record.background);
  if (Contrast(text, background) >= kMinimumContrast) {
    return std::nullopt;
  }
  return DarkenedToMinimumContrast(text, {background}, kMinimumContrast);
}

std::string PageStyle(std::string_view common, const EmbeddedImage& picture) {
  const layout::PixelRect form = layout::ClientPixels();
  std::string style = ":root{--form-width:" + std::to_string(form.width) +
                      ";--form-height:" + std::to_string(form.height);
  for (const layout::LookColour& colour : layout::kLookColours) {
    style += ";--" + std::string(colour.name) + ":" + Css(colour);
  }
  const auto isBox = [](const ControlRecord& record) { return layout::BoxOf(record).has_value(); };
  const auto isCaption = [](const ControlRecord& record) {
    return layout::BoxLabelledBy(record) != nullptr;
  };
  style += ";--typing-text:" + PhoneTextScale(kPhoneTypingText, isBox) +
           ";--result-text:" + PhoneTextScale(kPhoneResultText, isBox) +
           ";--caption-text:" + PhoneTextScale(kPhoneCaptionText, isCaption) +
           ";--focus-ring:" + HexColour(FocusRing()) + "}\n";
  style += Compact(FilledIn(common, {{kFormDoesNotFit, FormDoesNotFit()}}));
  // On a touch screen the form grows with a viewport larger than itself, and its targets with it;
  // never smaller than its own size, and never on paper. Not on "hover: none" alone: a browser
  // without any pointing device reports it too.
  const std::string margins = std::to_string(2 * kTouchMargin) + "px";
  style += "@media screen and (width>=" + std::to_string(form.width) +
           "px) and (height>=" + std::to_string(form.height) +
           "px) and (pointer:coarse){:root{--px:max(1px,min(" + std::to_string(kLargestTouchScale) +
           "px,(100vw - " + margins + ")/var(--form-width),(100vh - " + margins +
           ")/var(--form-height)))}}\n";
  style += ControlRules();
  style +=
      ".picture img{width:" + Length(picture.width) + ";height:" + Length(picture.height) + "}\n";
  std::string stronger;
  for (const ControlRecord& record : layout::kControls) {
    if (const std::optional<std::uint32_t> colour = StrongerTextColour(record)) {
      stronger += IdSelector(layout::ObjectName(record)) + "{color:" + HexColour(*colour) + "}\n";
    }
  }
  // The window's exact colours stay wherever the form is drawn as the window; the phone's column
  // takes the stronger ones, as does a request for more contrast.
  if (!stronger.empty()) {
    style +=
        "@media (prefers-contrast:more),screen and " + FormDoesNotFit() + "{\n" + stronger + "}\n";
  }
  return style;
}

std::string FormBackground() {
  return HexColour(layout::ResolveRgb(layout::kWindow.background));
}

}  // namespace web

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/plain_sheet.hpp"
#include "layout/layout.hpp"
#include "web/generator/font_subsets.hpp"

namespace web {

// An image as the page embeds it: data: URLs of its drawing and of its drawing at twice the
// size, and its own size in pixels.
struct EmbeddedImage {
  std::string source;
  std::string sharpSource;
  int width = 0;
  int height = 0;
};

// A face of the layout in one style, embedded as the WOFF2 data of its stand-in's subset.
struct EmbeddedFont {
  FaceStyle style;
  std::string woff2;
};

// Whether a control lies wholly outside the form's client area, which the window never shows.
bool Outside(const layout::ControlRecord& record);

// The text colour, as 0xRRGGBB, that a request for more contrast gives a control whose own text
// colour falls short of WCAG's contrast on its background; nothing where it passes.
std::optional<std::uint32_t> StrongerTextColour(const layout::ControlRecord& record);

// The boxes as the page opens: the table's initial texts, then one recalculation, its results
// written with the default separator. The page's script recalculates with the browser's.
calc::PlainSheet OpeningSheet();

// The form's controls as HTML elements, each with its control's object name as its id. They
// stand in the order in which the Tab key visits them and a screen reader reads them: the title
// first, then each control that takes the focus after its panel's header and its caption. Boxes
// hold their texts of the opening sheet.
std::string ControlsMarkup(const EmbeddedImage& picture);

// The page's style sheet: the form's size and colours, the rules common to all controls
// (`common`, in which "(--form-does-not-fit)" stands for the viewports in which the form does not
// fit at its own size), and each control's place, size, colours and font. Under a request for
// more contrast, text colours too faint on their background are darkened until they pass. The
// embedded faces come from the page's script (FirstFrameScript).
std::string PageStyle(std::string_view common, const EmbeddedImage& picture);

// The decimal separator of each language, from ICU's locale data, as a JavaScript object: each
// separator with its language tags, separated by blanks. A tag longer than its language's (with
// a region or a script) stands only where its separator differs from the one found first by
// dropping its subtags from the end.
std::string DecimalSeparatorTable();

// The form's background colour, as #rrggbb.
std::string FormBackground();

// The layout library as JSON, for readers in other languages, the page's tests among them: the
// window; each control with its id, kind, place and size in twips and in pixels, tab index,
// colours, border, text, alignment and font, whether it lies outside the form, the stronger text
// colour where its own falls short of WCAG's contrast, and for a box its address in the sheet,
// caption, spoken name and description; the tab stops and the reading order; the faces with their
// stand-ins, the styles that the controls show them in, the named colours of the look and the
// images.
std::string LayoutJson();

}  // namespace web

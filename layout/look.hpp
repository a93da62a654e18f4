#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "layout/layout.hpp"

namespace layout {

// A colour of the look that every front end draws around the table's own colours: the desktop's
// system colours and the edges of boxes and labels, as Qt's Fusion style draws them. `name` is
// how a style sheet calls it.
struct LookColour {
  std::string_view name;
  std::uint32_t rgb;
  int opacityPercent = 100;  // below 100 for a shade laid over what is drawn beneath it
};

// The system colours that the table names by role.
inline constexpr LookColour kButtonFaceColour{"button-face", 0xEFEFEF};
inline constexpr LookColour kWindowTextColour{"window-text", 0x000000};
// A sunken edge: two lines on each side, darker above and left, lighter below and right.
inline constexpr LookColour kSunkenOuterTop{"sunken-outer-top", 0x9F9F9F};
inline constexpr LookColour kSunkenInnerTop{"sunken-inner-top", 0x767676};
inline constexpr LookColour kSunkenInnerBottom{"sunken-inner-bottom", 0xCACACA};
inline constexpr LookColour kSunkenOuterBottom{"sunken-outer-bottom", 0xFFFFFF};
// A text box's rounded edge, the shade inside its top, and its edge with the focus.
inline constexpr LookColour kBoxEdge{"box-edge", 0xABABAB};
inline constexpr LookColour kBoxShade{"box-shade", 0x000000, 7};
inline constexpr LookColour kBoxFocusEdge{"box-focus-edge", 0x26709E};
// The ring inside a focused box's edge on the page; Fusion's is fainter (16 %, under the shade).
inline constexpr LookColour kBoxFocusShade{"box-focus-shade", 0x26709E, 35};
// A flat edge: one black line.
inline constexpr LookColour kFlatEdge{"flat-edge", 0x000000};

inline constexpr std::array<LookColour, 11> kLookColours = {
    kButtonFaceColour,  kWindowTextColour,  kSunkenOuterTop, kSunkenInnerTop,
    kSunkenInnerBottom, kSunkenOuterBottom, kBoxEdge,        kBoxShade,
    kBoxFocusEdge,      kBoxFocusShade,     kFlatEdge,
};

// A colour of the table as #RRGGBB, its system colours those of the look.
constexpr std::uint32_t ResolveRgb(Colour colour) {
  switch (colour.role) {
    case SystemColour::ButtonFace:
      return kButtonFaceColour.rgb;
    case SystemColour::WindowText:
      return kWindowTextColour.rgb;
    case SystemColour::None:
      break;
  }
  return colour.rgb;
}

}  // namespace layout

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace layout {

// The picture and the program's icon, in every drawing that a window, a desktop, a browser or a
// launcher shows, are files of layout/images/ drawn by tools/draw_images.cpp. They are named here
// and nowhere else: the build takes the quoted names of this file (layout/image_files.cmake), so
// each stands whole between its quotes.

// "name@2x.png" beside "name.png" is the same drawing at twice the size, for screens with two
// device pixels to the pixel.
inline constexpr std::string_view kSharpSuffix = "@2x";

// The picture of the control Picture1, as its record names it (ImageFileName).
inline constexpr std::string_view kPictureImage = "picture1.png";

// An image of the icon, the cloud, and its width and height in pixels.
struct IconImage {
  std::string_view file;
  int size;
};

// The icon of the window and of the desktop's menus, and the page's icon in a browser's tab, at
// the sizes they show; each has its sharp drawing beside it. Drawn pixel by pixel in 16 colours.
inline constexpr std::array<IconImage, 2> kWindowIcons = {{
    {"cloud-16.png", 16},
    {"cloud-32.png", 32},
}};

// The window's icons, each size once, as the Windows program's icon file (.ico).
inline constexpr std::string_view kWindowsIconFile = "cloud.ico";

// The icon of the page installed from its site as an app, drawn smooth: on a clear ground at
// the sizes that launchers ask for; on the form's colour, with the drawing inside the middle
// circle of 80 % that any launcher's mask keeps ("maskable"); and on the form's colour for the
// home screen of iOS, which fills what is clear with black ("apple-touch-icon").
inline constexpr std::array<IconImage, 2> kAppIcons = {{
    {"cloud-192.png", 192},
    {"cloud-512.png", 512},
}};
inline constexpr IconImage kMaskableAppIcon = {"cloud-maskable-512.png", 512};
inline constexpr IconImage kTouchIcon = {"cloud-180.png", 180};

// "name@2x.png" for "name.png".
inline std::string SharpImage(std::string_view image) {
  const std::size_t dot = image.rfind('.');
  std::string sharp(image.substr(0, dot));
  sharp += kSharpSuffix;
  if (dot != std::string_view::npos) {
    sharp += image.substr(dot);
  }
  return sharp;
}

}  // namespace layout

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace layout {

// The images that every front end shows are PNG files of layout/images/, named here and, for
// the picture, in its control's record. Each has a drawing at twice the size beside it, for
// screens with two device pixels to the pixel.

// The window's icon, the program's own, at the sizes a title bar and a browser tab show.
inline constexpr std::array<std::string_view, 2> kIconImages = {"cloud-16.png", "cloud-32.png"};

// "name@2x.png" for "name.png": the same image drawn at twice the size.
inline std::string SharpImage(std::string_view image) {
  const std::size_t dot = image.rfind('.');
  std::string sharp(image.substr(0, dot));
  sharp += "@2x";
  if (dot != std::string_view::npos) {
    sharp += image.substr(dot);
  }
  return sharp;
}

}  // namespace layout

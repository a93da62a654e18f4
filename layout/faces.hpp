#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace layout {

// What a family falls back to where none of its faces is there: a browser's last resort.
enum class GenericFamily { SansSerif, Serif };

// A face that the layout names, and the faces that draw it.
struct Face {
  std::string_view name;
  // Windows' own face for it, where it is not the face itself: "MS Sans Serif" is a bitmap face,
  // drawn neither bold nor at other sizes, so no text may ask for it.
  std::string_view windowsFace;
  // A free face with the same metrics: Linux desktops have it, Wine takes it from its host, and
  // the page embeds it. Its files are "<file stem>-<style>.ttf", as Debian's fonts-liberation
  // ships them.
  std::string_view standIn;
  std::string_view standInFileStem;
  GenericFamily generic;
};

inline constexpr std::array<Face, 2> kFaces = {{
    {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "LiberationSans",
     GenericFamily::SansSerif},
    {"Times New Roman", "Times New Roman", "Liberation Serif", "LiberationSerif",
     GenericFamily::Serif},
}};

// The record of a face of the layout; nullptr for any other.
const Face* FindFace(std::string_view name);

// The families that draw a face of the layout here, best first. A face of no other family is
// its own, and the list then views the face passed in.
std::vector<std::string_view> DrawingFamilies(std::string_view face);

// "sans-serif" or "serif", as CSS and fontconfig name them.
std::string_view GenericFamilyName(GenericFamily generic);

}  // namespace layout

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout.hpp"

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

// A face in one style, the unit in which fonts are files: the size plays no part.
struct FaceStyle {
  std::string_view face;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FaceStyle&, const FaceStyle&) = default;
};

FaceStyle StyleOf(const FontStyle& font);

// Every face and style in which a control shows text, in the table's order of first use.
std::vector<FaceStyle> StylesInUse();

// The file of the stand-in that draws the face in that style, as "LiberationSans-Bold.ttf".
// Throws std::invalid_argument for a face that the layout does not name.
std::string StandInFile(const FaceStyle& style);

// A name for the style made of letters, digits and "-" only, for files and keys, as
// "MS-Sans-Serif-Bold".
std::string StyleKey(const FaceStyle& style);

// Every character that the controls show in the face and style, in UTF-8, each once, for the
// subset of the stand-in to embed. Boxes may show anything typed, so the style of a box brings
// printable ASCII.
std::string CharactersInStyle(const FaceStyle& style);

}  // namespace layout

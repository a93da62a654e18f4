#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace web {

// The fonts that the page embeds: for each face and style in which the controls show text, the
// subset of its stand-in (layout/faces.hpp) that holds the characters shown in it. The build
// cuts the subsets (subset_fonts.cmake) by `make_page --font-list` and `--characters=KEY`.

// A face in one style, the unit in which fonts are files: the size plays no part.
struct FaceStyle {
  std::string_view face;
  bool bold = false;
  bool italic = false;

  friend bool operator==(const FaceStyle&, const FaceStyle&) = default;
};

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

// A line "KEY<tab>STAND-IN FILE" for each style in use: the subsets to cut.
std::string FontList();

// The characters of the style in use that has this key. Throws std::invalid_argument for any
// other key.
std::string CharactersOfStyleKey(std::string_view key);

}  // namespace web

#include "web/generator/font_subsets.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "layout/controls.hpp"
#include "layout/faces.hpp"
#include "layout/layout.hpp"
#include "layout/utf8.hpp"

namespace web {
namespace {

FaceStyle StyleOf(const layout::FontStyle& font) {
  return {font.face, font.bold, font.italic};
}

std::string_view StyleName(const FaceStyle& style) {
  if (style.bold) {
    return style.italic ? "BoldItalic" : "Bold";
  }
  return style.italic ? "Italic" : "Regular";
}

}  // namespace

std::vector<FaceStyle> StylesInUse() {
  std::vector<FaceStyle> styles;
  for (const layout::ControlRecord& record : layout::kControls) {
    const FaceStyle style = StyleOf(record.font);
    // A control whose face name is empty shows no font text and is skipped. Duplicates are found
    // by linear search, which keeps the order of first use.
    if (!style.face.empty() && std::ranges::find(styles, style) == styles.end()) {
      styles.push_back(style);
    }
  }
  return styles;
}

std::string StandInFile(const FaceStyle& style) {
  const layout::Face* face = layout::FindFace(style.face);
  if (face == nullptr) {
    throw std::invalid_argument("no stand-in for the face " + std::string(style.face));
  }
  return std::string(face->standInFileStem) + "-" + std::string(StyleName(style)) + ".ttf";
}

std::string StyleKey(const FaceStyle& style) {
  std::string key;
  for (const char c : style.face) {
    // Any other byte, each byte of a multi-byte UTF-8 character included, becomes "-".
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    key += plain ? c : '-';
  }
  return key + "-" + std::string(StyleName(style));
}

std::string CharactersInStyle(const FaceStyle& style) {
  // A set of whole UTF-8 sequences drops duplicates. The output is ordered by byte value, not by
  // first appearance.
  std::set<std::string> characters;
  for (const layout::ControlRecord& record : layout::kControls) {
    if (StyleOf(record.font) != style) {
      continue;
    }
    if (layout::BoxOf(record)) {
      // A box's style gets every printable ASCII character, space through tilde, 95 in all, in
      // place of the box's text.
      for (char c = ' '; c <= '~'; ++c) {
        characters.insert(std::string(1, c));
      }
      continue;
    }
    const std::string_view text = record.text;
    for (std::size_t at = 0; at < text.size();) {
      // The second member of FirstCodePoint's result is used as the byte length of the next
      // character, so a multi-byte character is kept whole.
      const std::size_t length = layout::FirstCodePoint(text.substr(at)).second;
      characters.insert(std::string(text.substr(at, length)));
      at += length;
    }
  }
  std::string all;
  for (const std::string& character : characters) {
    all += character;
  }
  return all;
}

std::string FontList() {
  std::string list;
  for (const FaceStyle& style : StylesInUse()) {
    list += StyleKey(style) + "\t" + StandInFile(style) + "\n";
  }
  return list;
}

std::string CharactersOfStyleKey(std::string_view key) {
  for (const FaceStyle& style : StylesInUse()) {
    if (StyleKey(style) == key) {
      return CharactersInStyle(style);
    }
  }
  // This is reached only when no style in use has this key.
  throw std::invalid_argument("no face and style " + std::string(key) + " in the layout");
}

}  // namespace web

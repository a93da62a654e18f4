#include "layout/faces.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "layout/controls.hpp"

namespace layout {

const Face* FindFace(std::string_view name) {
  const auto found = std::ranges::find(kFaces, name, &Face::name);
  return found == kFaces.end() ? nullptr : &*found;
}

std::vector<std::string_view> DrawingFamilies(std::string_view face) {
  const Face* known = FindFace(face);
  if (known == nullptr) {
    return {face};
  }
  return {known->windowsFace, known->standIn};
}

std::string_view GenericFamilyName(GenericFamily generic) {
  return generic == GenericFamily::Serif ? "serif" : "sans-serif";
}

FaceStyle StyleOf(const FontStyle& font) {
  return {font.face, font.bold, font.italic};
}

std::vector<FaceStyle> StylesInUse() {
  std::vector<FaceStyle> styles;
  for (const ControlRecord& record : kControls) {
    const FaceStyle style = StyleOf(record.font);
    if (!style.face.empty() && std::ranges::find(styles, style) == styles.end()) {
      styles.push_back(style);
    }
  }
  return styles;
}

namespace {

std::string_view StyleName(const FaceStyle& style) {
  if (style.bold) {
    return style.italic ? "BoldItalic" : "Bold";
  }
  return style.italic ? "Italic" : "Regular";
}

}  // namespace

std::string StandInFile(const FaceStyle& style) {
  const Face* face = FindFace(style.face);
  if (face == nullptr) {
    throw std::invalid_argument("no stand-in for the face " + std::string(style.face));
  }
  return std::string(face->standInFileStem) + "-" + std::string(StyleName(style)) + ".ttf";
}

std::string StyleKey(const FaceStyle& style) {
  std::string key;
  for (const char c : style.face) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    key += plain ? c : '-';
  }
  return key + "-" + std::string(StyleName(style));
}

std::string CharactersInStyle(const FaceStyle& style) {
  std::set<std::string> characters;
  for (const ControlRecord& record : kControls) {
    if (StyleOf(record.font) != style) {
      continue;
    }
    if (BoxOf(record)) {
      for (char c = ' '; c <= '~'; ++c) {
        characters.insert(std::string(1, c));
      }
      continue;
    }
    // UTF-8: a character is a lead byte and its continuation bytes.
    const std::string_view text = record.text;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = at + 1;
      while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
      }
      characters.insert(std::string(text.substr(at, end - at)));
      at = end;
    }
  }
  std::string all;
  for (const std::string& character : characters) {
    all += character;
  }
  return all;
}

}  // namespace layout

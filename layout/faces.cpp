#include "layout/faces.hpp"

#include <algorithm>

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

}  // namespace layout

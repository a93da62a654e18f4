#include "layout/faces.hpp"

namespace layout {

std::vector<std::string_view> DrawingFamilies(std::string_view face) {
  // "MS Sans Serif" is a bitmap face, drawn neither bold nor at other sizes: never ask for it.
  // Windows' own scalable stand-in comes first, then faces with the metrics of the layout's,
  // which Linux desktops have and Wine takes from its host.
  if (face == "MS Sans Serif") {
    return {"Microsoft Sans Serif", "Liberation Sans"};
  }
  if (face == "Times New Roman") {
    return {"Times New Roman", "Liberation Serif"};
  }
  return {face};
}

}  // namespace layout

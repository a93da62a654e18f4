#pragma once

#include <string_view>
#include <vector>

namespace layout {

// The families that draw a face of the layout here, best first. A face of no other family is
// its own, and the list then views the face passed in.
std::vector<std::string_view> DrawingFamilies(std::string_view face);

}  // namespace layout

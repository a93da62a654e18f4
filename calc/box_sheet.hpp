#pragma once

#include <string>
#include <string_view>

#include "calc/boxes.hpp"

namespace calc {

// The texts of the calculator's boxes, addressed by array and index. A read returns the last
// text written to the box, also within one recalculation. Texts are UTF-8.
class BoxSheet {
 public:
  virtual ~BoxSheet() = default;
  virtual std::string Text(Box box) const = 0;
  virtual void SetText(Box box, std::string_view text) = 0;
};

}  // namespace calc

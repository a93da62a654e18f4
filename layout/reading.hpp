#pragma once

#include <vector>

#include "layout/layout.hpp"

namespace layout {

// Every control in the order in which a document shows it and a screen reader reads it: the
// title label first, then each control that takes the focus, in tab order, after its panel's
// header and its caption where these have not come yet, then whatever remains in table order.
std::vector<const ControlRecord*> ReadingOrder();

}  // namespace layout

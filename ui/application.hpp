#pragma once

#include <string>

#include "ui/images.hpp"

namespace ui {

// Sets up the application as the window expects it: the Fusion style with its own palette, so
// that borders and colours look the same under any desktop theme; the text boxes' font as the
// application's; the program's icon and id; Spanish as its language for assistive technology,
// and its own accessible interfaces for the window and the text boxes.
void PrepareApplication();

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG); the default one where none
// is set.
std::string UserDecimalSeparator();

}  // namespace ui

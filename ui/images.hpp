#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <string_view>

namespace ui {

// True where the screen has 1.5 device pixels to the pixel or more: there the images come in
// their drawing at twice the size ("name@2x.png").
bool WantsSharpDrawings();

// Where the program's resources hold an image of the layout, by its file name.
QString ImagePath(std::string_view image);

// An image of the layout, in its sharp drawing where the screen wants it.
QPixmap ImageForScreen(std::string_view image);

// The cloud icon at each of the layout's sizes, and their sharp drawings where the screen wants
// them.
QIcon CloudIcon();

}  // namespace ui

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace ui {

// True where the screen has 1.5 device pixels to the pixel or more: there the images come in
// their drawing at twice the size ("name@2x.png").
bool WantsSharpDrawings();

// A PNG image of the resources, in its sharp drawing where the screen wants it.
QPixmap ImageForScreen(const QString& path);

// The cloud icon at 16 x 16 and 32 x 32, and their sharp drawings where the screen wants them.
QIcon CloudIcon();

}  // namespace ui

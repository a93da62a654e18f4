#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// The images as one Windows icon file (.ico), each as a 32-bit bitmap with alpha and its 1-bit
// mask, which every version of Windows reads. Each image is at most 255 pixels wide and high.
QByteArray IconFile(const std::vector<QImage>& images);

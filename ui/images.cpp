#include "ui/images.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include "layout/image_files.hpp"
#include "ui/utf8_text.hpp"

namespace ui {
namespace {

// With the format named and no detection, Qt reads the file with its own PNG reader and neither
// loads nor asks its image-format plugins.
QPixmap LoadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

QString ImagePath(std::string_view image) {
  return QStringLiteral(":/images/") + ToQString(image);
}

bool WantsSharpDrawings() {
  return qApp->devicePixelRatio() >= 1.5;
}

QPixmap ImageForScreen(std::string_view image) {
  if (WantsSharpDrawings()) {
    QPixmap sharp = LoadPng(ImagePath(layout::SharpImage(image)));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2);
      return sharp;
    }
  }
  return LoadPng(ImagePath(image));
}

QIcon CloudIcon() {
  QIcon icon;
  for (const layout::IconImage& image : layout::kWindowIcons) {
    icon.addPixmap(LoadPng(ImagePath(image.file)));
    if (WantsSharpDrawings()) {
      icon.addPixmap(LoadPng(ImagePath(layout::SharpImage(image.file))));
    }
  }
  return icon;
}

}  // namespace ui

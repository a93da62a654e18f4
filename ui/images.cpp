#include "ui/images.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

namespace ui {
namespace {

// With the format named and no detection, Qt reads the file with its own PNG reader and neither
// loads nor asks its image-format plugins.
QPixmap LoadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(reader.read());
}

QString SharpPath(QString path) {
  return path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
}

}  // namespace

bool WantsSharpDrawings() {
  return qApp->devicePixelRatio() >= 1.5;
}

QPixmap ImageForScreen(const QString& path) {
  if (WantsSharpDrawings()) {
    QPixmap sharp = LoadPng(SharpPath(path));
    if (!sharp.isNull()) {
      sharp.setDevicePixelRatio(2);
      return sharp;
    }
  }
  return LoadPng(path);
}

QIcon CloudIcon() {
  QIcon icon;
  for (const int size : {16, 32}) {
    const QString path = QStringLiteral(":/icons/cloud-%1.png").arg(size);
    icon.addPixmap(LoadPng(path));
    if (WantsSharpDrawings()) {
      icon.addPixmap(LoadPng(SharpPath(path)));
    }
  }
  return icon;
}

}  // namespace ui

/*
 * Shows a bare line edit at the calculator's client size, so start-up cost without the
 * calculator's own window can be compared.
 */
#include <QApplication>
#include <QLineEdit>

#include "layout/units.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLineEdit window;
  const layout::PixelRect client = layout::ClientPixels();  // the calculator's size
  window.resize(client.width, client.height);
  window.show();
  return QApplication::exec();
}

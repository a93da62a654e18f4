/*
 * Starts the calculator: prepares the process before Qt exists, then the application, then shows
 * the data window centred.
 */
#include <QApplication>

#include "ui/application.hpp"
#include "ui/frm_datos.hpp"
#include "ui/platform.hpp"

int main(int argc, char* argv[]) {
  ui::platform::PrepareProcess();
  QApplication application(argc, argv);
  ui::PrepareApplication();
  ui::FrmDatos window(ui::UserDecimalSeparator());
  window.ShowCentred();
  return QApplication::exec();
}

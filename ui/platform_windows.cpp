#include <QByteArray>
#include <QtGlobal>

#include "ui/platform.hpp"

namespace ui::platform {

void PrepareProcess() {
  // Text through DirectWrite, unless the user chose a platform. Qt 6.4's default GDI engine
  // drew bold Liberation Sans (Wine's stand-in for the layout's sans face) with its regular
  // face, so every bold caption came out regular there; DirectWrite draws it bold.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=directwrite");
  }
}

}  // namespace ui::platform

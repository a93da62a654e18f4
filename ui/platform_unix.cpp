#include <QByteArray>
#include <QtGlobal>

#include "ui/platform.hpp"

namespace ui::platform {

void PrepareProcess() {
  // On a Wayland session that also offers X11 (XWayland), X11 first unless the user chose a
  // platform: there the window opens centred and without a maximize button, while Wayland lets
  // no program place its window and Qt's own title bar there always offers to maximize.
  const bool waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                              qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
  if (waylandSession && !qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

}  // namespace ui::platform

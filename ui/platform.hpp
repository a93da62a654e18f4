#pragma once

// What differs between the systems the program runs on, Linux desktops and Windows. All else
// is shared; each system has its own platform_*.cpp.
namespace ui::platform {

// Runs before the QApplication exists, for choices that Qt reads when it starts: on Linux, the
// X11 platform on a Wayland session that offers it, unless QT_QPA_PLATFORM names one.
void PrepareProcess();

}  // namespace ui::platform

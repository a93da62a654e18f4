#pragma once

// What differs between the systems the program runs on, Linux desktops and Windows. All else
// is shared; each system has its own platform_*.cpp.
namespace ui::platform {

// Runs before the QApplication exists, for choices that Qt reads when it starts.
void PrepareProcess();

}  // namespace ui::platform

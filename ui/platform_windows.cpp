#include "ui/platform.hpp"

namespace ui::platform {

// Qt chooses the per-monitor DPI awareness and the system's locale itself, and the .exe's
// manifest and resources carry the rest; nothing to do before the application starts.
void PrepareProcess() {}

}  // namespace ui::platform

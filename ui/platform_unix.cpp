#include "ui/platform.hpp"

namespace ui::platform {

void PrepareProcess() {}

}  // namespace ui::platform

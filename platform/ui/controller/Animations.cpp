#include "platform/ui/controller/Animations.h"

namespace platform {

namespace {
bool& flag() {
    static bool enabled = true;
    return enabled;
}
} // namespace

bool Animations::enabled() { return flag(); }
void Animations::setEnabled(bool enabled) { flag() = enabled; }

} // namespace platform

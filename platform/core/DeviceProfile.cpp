/*
 * Holds the one current profile of the process and derives a turned copy from a profile without
 * changing it.
 */
#include "platform/core/DeviceProfile.h"

namespace platform {
namespace {
DeviceProfile& currentRef() {
    static DeviceProfile profile;
    return profile;
}
} // namespace

DeviceProfile DeviceProfile::rotated() const {
    DeviceProfile p = *this;
    p.screenSize = screenSize.transposed();
    p.landscape = !landscape;
    // With the default insets, top 47 becomes left and right 47 with bottom 21; turning back takes
    // left 47 as the top and sets bottom 34.
    if (p.landscape)
        p.safeArea = QMarginsF(safeArea.top(), 0, safeArea.top(), 21);
    else
        p.safeArea = QMarginsF(0, safeArea.left(), 0, 34);
    p.statusBarHeight = p.landscape ? 0 : p.safeArea.top();
    return p;
}

const DeviceProfile& DeviceProfile::current() { return currentRef(); }
void DeviceProfile::setCurrent(const DeviceProfile& profile) { currentRef() = profile; }

} // namespace platform

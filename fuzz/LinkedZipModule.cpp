// A fuzz target compiles the module it reaches into itself: the module's entry stands for
// the loader of the app's programs.
#include "platform/ui/image/ZipModule.h"

namespace platform {

ZipModule* zipModule() {
    return ovrinZipModule();
}

} // namespace platform

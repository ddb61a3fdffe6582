/*
 * Reaches the zip reader through the common module loader, which takes its library, entry and
 * failure message.
 */
#include "platform/ui/image/ZipModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

// Renaming the extern "C" entry means changing the string here too.
ZipModule* zipModule() {
    return sharedModule<ZipModule>({.file = "libovrin_zip.so",
                                    .builtAt = OVRIN_ZIP_MODULE,
                                    .entry = "ovrinZipModule",
                                    .area = "ui",
                                    .missing = "the zip reader cannot be loaded; zipped animations do not play."});
}

} // namespace platform

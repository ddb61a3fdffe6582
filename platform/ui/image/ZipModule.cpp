#include "platform/ui/image/ZipModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtZipModule() {
#ifdef OVRIN_ZIP_MODULE
    return QStringLiteral(OVRIN_ZIP_MODULE);
#else
    return {};
#endif
}

ZipModule* loadZipModule() {
    return loadModule<ZipModule>(
        QStringLiteral("libovrin_zip.so"), builtZipModule(), "ovrinZipModule", QStringLiteral("ui"),
        QStringLiteral("the zip reader cannot be loaded; zipped animations do not play."));
}

} // namespace

ZipModule* zipModule() {
    static ZipModule* const module = loadZipModule();
    return module;
}

} // namespace platform

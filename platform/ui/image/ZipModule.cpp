#include "platform/ui/image/ZipModule.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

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
    using Entry = ZipModule* (*)();
    QString failures;
    if (auto entry = reinterpret_cast<Entry>(
            loadModuleEntry(QStringLiteral("libovrin_zip.so"), builtZipModule(), "ovrinZipModule", &failures)))
        return entry();
    Log::error(QStringLiteral("ui"),
               QStringLiteral("the zip reader cannot be loaded; zipped animations do not play.%1").arg(failures));
    return nullptr;
}

} // namespace

ZipModule* zipModule() {
    static ZipModule* const module = loadZipModule();
    return module;
}

} // namespace platform

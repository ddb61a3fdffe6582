#include "platform/media/MediaModule.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtMediaModule() {
#ifdef OVRIN_MEDIA_MODULE
    return QStringLiteral(OVRIN_MEDIA_MODULE);
#else
    return {};
#endif
}

MediaModule* loadMediaModule() {
    using Entry = MediaModule* (*)();
    QString failures;
    if (auto entry = reinterpret_cast<Entry>(
            loadModuleEntry(QStringLiteral("libovrin_media.so"), builtMediaModule(), "ovrinMediaModule", &failures)))
        return entry();
    Log::error(QStringLiteral("media"),
               QStringLiteral("the media engine cannot be loaded; sound and video stay silent.%1").arg(failures));
    return nullptr;
}

} // namespace

MediaModule* mediaModule() {
    static MediaModule* const module = loadMediaModule();
    return module;
}

} // namespace platform

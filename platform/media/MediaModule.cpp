#include "platform/media/MediaModule.h"

#include "platform/core/LoadableModule.h"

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
    return loadModule<MediaModule>(
        QStringLiteral("libovrin_media.so"), builtMediaModule(), "ovrinMediaModule", QStringLiteral("media"),
        QStringLiteral("the media engine cannot be loaded; sound and video stay silent."));
}

} // namespace

MediaModule* mediaModule() {
    static MediaModule* const module = loadMediaModule();
    return module;
}

} // namespace platform

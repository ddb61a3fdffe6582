#include "platform/media/VoiceCodecModule.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtVoiceCodecModule() {
#ifdef OVRIN_VOICE_CODEC_MODULE
    return QStringLiteral(OVRIN_VOICE_CODEC_MODULE);
#else
    return {};
#endif
}

VoiceCodecModule* loadVoiceCodecModule() {
    using Entry = VoiceCodecModule* (*)();
    QString failures;
    if (auto entry = reinterpret_cast<Entry>(loadModuleEntry(QStringLiteral("libovrin_voice_codec.so"),
                                                             builtVoiceCodecModule(), "ovrinVoiceCodecModule", &failures)))
        return entry();
    Log::error(QStringLiteral("media"),
               QStringLiteral("the voice codec cannot be loaded; voice notes are neither made nor played.%1").arg(failures));
    return nullptr;
}

} // namespace

VoiceCodecModule* voiceCodecModule() {
    static VoiceCodecModule* const module = loadVoiceCodecModule();
    return module;
}

} // namespace platform

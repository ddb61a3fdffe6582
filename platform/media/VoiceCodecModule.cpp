#include "platform/media/VoiceCodecModule.h"

#include "platform/core/LoadableModule.h"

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
    return loadModule<VoiceCodecModule>(
        QStringLiteral("libovrin_voice_codec.so"), builtVoiceCodecModule(), "ovrinVoiceCodecModule",
        QStringLiteral("media"), QStringLiteral("the voice codec cannot be loaded; voice notes are neither made nor played."));
}

} // namespace

VoiceCodecModule* voiceCodecModule() {
    static VoiceCodecModule* const module = loadVoiceCodecModule();
    return module;
}

} // namespace platform

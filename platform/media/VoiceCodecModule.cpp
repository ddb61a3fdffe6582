#include "platform/media/VoiceCodecModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

VoiceCodecModule* voiceCodecModule() {
    return sharedModule<VoiceCodecModule>({.file = "libovrin_voice_codec.so",
                                           .builtAt = OVRIN_VOICE_CODEC_MODULE,
                                           .entry = "ovrinVoiceCodecModule",
                                           .area = "media",
                                           .missing = "the voice codec cannot be loaded; "
                                                      "voice notes are neither made nor played."});
}

} // namespace platform

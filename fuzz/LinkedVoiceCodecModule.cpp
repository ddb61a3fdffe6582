// A fuzz target compiles the module it reaches into itself: the module's entry stands for
// the loader of the app's programs.
#include "platform/media/VoiceCodecModule.h"

namespace platform {

VoiceCodecModule* voiceCodecModule() {
    return ovrinVoiceCodecModule();
}

} // namespace platform

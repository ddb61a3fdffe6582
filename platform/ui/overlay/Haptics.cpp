#include "platform/ui/overlay/Haptics.h"

namespace platform {

namespace {
struct HapticsState {
    int level = 2;
    std::function<void(Haptics::ImpactStyle)> hook;
};
HapticsState& state() {
    static HapticsState s;
    return s;
}
} // namespace

void Haptics::impact(ImpactStyle style) {
    if (state().hook)
        state().hook(style);
}

int Haptics::feedbackSupportLevel() { return state().level; }
void Haptics::setFeedbackSupportLevel(int level) { state().level = level; }
void Haptics::setHook(std::function<void(ImpactStyle)> hook) { state().hook = std::move(hook); }

} // namespace platform

#pragma once

#include <functional>

namespace platform {

// Haptic feedback. The desktop has no vibration motor: playing feedback does nothing
// unless a hook is installed (a developer build may flash the window, tests count the
// impacts). The support level stands for the phone's own answer (0 none, 1 basic,
// 2 full); callers that need full support read it first.
class Haptics {
public:
    enum class ImpactStyle { Light, Medium, Heavy, Soft, Rigid };

    static void impact(ImpactStyle style);

    static int feedbackSupportLevel();
    static void setFeedbackSupportLevel(int level);

    // Called for every impact played; an empty hook removes it.
    static void setHook(std::function<void(ImpactStyle)> hook);
};

} // namespace platform

#pragma once

#include "chat/core/emoji/OVRINEmotionzqv.h"

#include <functional>

// What the emoji panel's keys do: they act on the input bar of the panel's own
// conversation (the controller connects them), never on another conversation's.
struct ChatEmotionActions {
    std::function<void(const OVRINEmotionzqv& emotion)> select;
    std::function<void()> deleteBackward;
    std::function<void()> send;
};

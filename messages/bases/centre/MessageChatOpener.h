#pragma once

#include "chat/core/model/OVRINChatListModelzqv.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include <functional>
#include <optional>

namespace platform {
class NavigationController;
} // namespace platform

// Opens the conversation screen, made by its registered name, on the navigation stack.
namespace message_chat {

struct Opening {
    OVRINChatListModelzqv chat;
    std::optional<OVRINChatMessageDataModelzqv> location; // the message to open on
    std::function<void()> clearAndReload;                 // run when the screen goes away
};

// False when there is no stack or no conversation screen is registered.
bool openConversation(platform::NavigationController* navigation, Opening opening);

// The conversation of a found message, to open on that message.
OVRINChatListModelzqv conversationOfMessage(const OVRINChatMessageDataModelzqv& message);

} // namespace message_chat

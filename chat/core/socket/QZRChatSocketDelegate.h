#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"

#include <optional>

// A listener of the new-message socket. A listener is a QObject that also implements this
// interface; it is called synchronously on the main thread, in the order listeners joined.
class QZRChatSocketDelegate {
public:
    virtual ~QZRChatSocketDelegate() = default;
    // A message for the signed-in user; none when the pushed body was not a JSON object. It
    // is in the message store already.
    virtual void ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) = 0;
    // The user's topic was subscribed on a fresh connection: what was pushed while there was
    // none never came, and a listener that shows messages catches up.
    virtual void ovrin_socket_didSubscribe() {}
};

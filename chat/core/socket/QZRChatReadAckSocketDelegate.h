#pragma once

#include "chat/core/model/OVRINChatReadAckModelzqv.h"

// A listener of the read-receipt socket (a QObject implementing this interface), called
// synchronously on the main thread.
class QZRChatReadAckSocketDelegate {
public:
    virtual ~QZRChatReadAckSocketDelegate() = default;
    // The other party read the conversation's messages.
    virtual void ovrin_socket_onReceiveReadAck(const OVRINChatReadAckModelzqv& readAck) = 0;
};

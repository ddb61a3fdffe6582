#pragma once

#include <QtGlobal>
#include <chrono>

namespace sandbox {

// What one client connection may take of a STOMP broker.
struct StompLimits {
    // Subscriptions of one session; one more is answered with an ERROR.
    int maxSubscriptions = 512;
    // Bytes written to a session but not yet taken by the client. A client that falls this
    // far behind is sent an ERROR and disconnected. The largest burst of the market (a step
    // of every symbol in every quote group, or a test moving it thousands of steps at once)
    // stays well below it.
    qsizetype maxQueuedBytes = 16 * 1024 * 1024;
    // One frame from a client (its WebSocket message too).
    qsizetype maxFrameBytes = 1024 * 1024;
    // A destination or subscription id a client names; the app's are a few dozen bytes.
    qsizetype maxNameBytes = 1024;
    // Sessions of one broker; further upgrades are answered 503.
    int maxSessions = 256;
    // From the WebSocket opening to CONNECT.
    std::chrono::milliseconds connectTimeout{10000};
    // How long a closing connection has for its goodbye (our last frames, the WebSocket
    // closing handshake) before it is cut.
    std::chrono::milliseconds closeGrace{5000};
};

} // namespace sandbox

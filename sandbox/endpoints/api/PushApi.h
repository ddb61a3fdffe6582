#pragma once

namespace sandbox {

class SandboxServer;

// The push service (see PushGateway): the socket path "/webSocket/push", where a signed-in
// app listens on "/queue/push_<userId>", and the pushes of fired price alerts, sent while
// the user's "MARKET_ALARM" switch is on.
//
// Control endpoints (below "/__sandbox/"):
//   POST push/send   {userId, title, body, link}   sends a push; {delivered}
//   GET  push/sent   userId (optional)   the pushes sent, {userId, delivered, payload}
void registerPushApi(SandboxServer& server);

} // namespace sandbox

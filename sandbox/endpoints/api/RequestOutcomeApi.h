#pragma once

namespace sandbox {

class SandboxServer;

// What became of a request the app sent with an Idempotency-Key whose answer it lost: the
// caller asks about one of their own keys (RepeatedRequests::outcome).
//
//   POST /front/request/outcome   (signed in) key, method (POST, PUT, DELETE or GET), path
//                                 {state: ANSWERED, status, body}: the first answer as it went out;
//                                 {state: IN_PROGRESS}: running now;
//                                 {state: NOT_BOOKED}: nothing was booked under the key, and the
//                                 key is closed (a request that comes later with it books nothing)
void registerRequestOutcomeApi(SandboxServer& server);

} // namespace sandbox

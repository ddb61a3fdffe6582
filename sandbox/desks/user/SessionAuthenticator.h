#pragma once

#include "sandbox/transport/stomp/StompBroker.h"

#include <QString>

namespace sandbox {

class ApiSessions;

// The bearer token of a CONNECT frame's "Authorization" header ("Bearer <token>"); empty
// when the header is missing or is not of that form.
QString stompBearerToken(const platform::StompFrameView& connect);

// A broker's authenticator over the signed-in sessions: a CONNECT with "Authorization:
// Bearer <token>" of a live session acts for that session's user; one with any other
// Authorization (a token the server does not know, expired or revoked, or another scheme)
// is refused. A CONNECT without Authorization acts for nobody (empty principal) when
// anonymous connections are allowed, and is refused otherwise. The sessions must outlive
// the authenticator.
StompBroker::ConnectAuthenticator sessionAuthenticator(const ApiSessions& sessions, bool anonymousAllowed);

// Ends the broker's connections whose CONNECT named a session that is no longer live (signed
// out, revoked, the account closed): an ERROR "session ended", then the close. Anonymous
// connections stay. Answers how many were ended.
int endConnectionsOfEndedSessions(StompBroker& broker, const ApiSessions& sessions);

} // namespace sandbox

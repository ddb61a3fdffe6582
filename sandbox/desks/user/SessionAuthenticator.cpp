/*
 * Ties STOMP connections to signed-in sessions through the bearer token of their CONNECT. One
 * parser serves both the admission and the later sweep for ended sessions, so both read a header
 * alike.
 */
#include "sandbox/desks/user/SessionAuthenticator.h"

#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/transport/stomp/StompSession.h"

namespace sandbox {

namespace {

QString bearerTokenOf(QByteArrayView authorization) {
    const QString text = QString::fromUtf8(authorization).trimmed();
    const QLatin1String prefix("Bearer ");
    // The scheme is matched without regard to case: "bearer abc" gives "abc", a lone "Bearer"
    // gives nothing.
    if (text.size() <= prefix.size() || !text.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    return text.mid(prefix.size()).trimmed();
}

} // namespace

QString stompBearerToken(const platform::StompFrameView& connect) { return bearerTokenOf(connect.header("Authorization")); }

int endConnectionsOfEndedSessions(StompBroker& broker, const ApiSessions& sessions) {
    return broker.endSessions(
        [&sessions](const StompSession& session) {
            if (session.credential().isEmpty())
                return false;
            const QString token = bearerTokenOf(session.credential());
            return token.isEmpty() || !sessions.find(token);
        },
        QByteArrayLiteral("session ended"));
}

StompBroker::ConnectAuthenticator sessionAuthenticator(const ApiSessions& sessions, bool anonymousAllowed) {
    // The returned function outlives this call, so it keeps a pointer and looks the token up anew
    // at each CONNECT.
    const ApiSessions* known = &sessions;
    return [known, anonymousAllowed](const platform::StompFrameView& connect) -> std::optional<QString> {
        // An empty string admits an anonymous connection, nullopt refuses. A header that is
        // present but unusable never falls back to anonymous.
        if (!connect.hasHeader("Authorization"))
            return anonymousAllowed ? std::optional<QString>(QString()) : std::nullopt;
        const QString token = stompBearerToken(connect);
        const std::optional<ApiSessions::Session> session = token.isEmpty() ? std::nullopt : known->find(token);
        if (!session || session->userId.isEmpty())
            return std::nullopt;
        return session->userId;
    };
}

} // namespace sandbox

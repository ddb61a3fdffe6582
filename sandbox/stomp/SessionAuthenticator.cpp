#include "sandbox/stomp/SessionAuthenticator.h"

#include "sandbox/api/ApiSessions.h"

namespace sandbox {

QString stompBearerToken(const platform::StompFrameView& connect) {
    const QString text = QString::fromUtf8(connect.header("Authorization")).trimmed();
    const QLatin1String prefix("Bearer ");
    if (text.size() <= prefix.size() || !text.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    return text.mid(prefix.size()).trimmed();
}

StompBroker::ConnectAuthenticator sessionAuthenticator(const ApiSessions& sessions, bool anonymousAllowed) {
    const ApiSessions* known = &sessions;
    return [known, anonymousAllowed](const platform::StompFrameView& connect) -> std::optional<QString> {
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

#include "sandbox/api/ApiSessions.h"

#include <QRandomGenerator>

namespace sandbox {

QString ApiSessions::issue(const QString& userId, bool restricted) {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QString token = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    m_sessions.insert(token, Session{userId, restricted});
    return token;
}

std::optional<ApiSessions::Session> ApiSessions::find(const QString& token) const {
    const auto it = m_sessions.constFind(token);
    if (token.isEmpty() || it == m_sessions.constEnd())
        return std::nullopt;
    return *it;
}

void ApiSessions::revoke(const QString& token) { m_sessions.remove(token); }

void ApiSessions::setRestricted(const QString& userId, bool restricted) {
    for (Session& session : m_sessions)
        if (session.userId == userId)
            session.restricted = restricted;
}

} // namespace sandbox

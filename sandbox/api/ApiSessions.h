#pragma once

#include <QHash>
#include <QString>
#include <optional>

namespace sandbox {

// The signed-in users of the sandbox, by session token. Sign-in endpoints issue tokens;
// tests may issue them through the control endpoint "api/session".
class ApiSessions {
public:
    struct Session {
        QString userId;
        bool restricted = false; // the account is restricted: user calls answer code 540
    };

    // A new random token for the user.
    QString issue(const QString& userId, bool restricted = false);
    std::optional<Session> find(const QString& token) const;
    void revoke(const QString& token);
    void setRestricted(const QString& userId, bool restricted);
    void clear() { m_sessions.clear(); }

private:
    QHash<QString, Session> m_sessions;
};

} // namespace sandbox

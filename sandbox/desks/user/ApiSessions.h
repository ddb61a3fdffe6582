#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace sandbox {

class SandboxDatabase;

// The signed-in sessions of the sandbox, kept in its database by a hash of their token
// (the token itself is stored nowhere). Sign-in endpoints issue tokens; tests may issue
// them through the control endpoint "api/session". A session lasts kLifetimeMs; a token
// refresh gives the old one kRefreshGraceMs, so requests already on their way with it
// still pass, and is the old token's only one.
class ApiSessions {
public:
    static constexpr qint64 kLifetimeMs = 30LL * 24 * 3600 * 1000;
    static constexpr qint64 kRefreshGraceMs = 2 * 60 * 1000;
    // Why the server ended a user's sessions: the account was closed (its deletion approved).
    static constexpr const char* kAccountClosedReason = "ACCOUNT_CLOSED";

    struct Session {
        QString userId;
        bool restricted = false; // the account is restricted: user calls answer code 540
    };

    // Creates its table in the database when missing.
    explicit ApiSessions(SandboxDatabase& database);

    // A new random token for the user.
    QString issue(const QString& userId, bool restricted = false);
    // The live session of the token; none for an unknown, revoked or expired one.
    std::optional<Session> find(const QString& token) const;
    // Ends the token's session: the token and every token a refresh chained to it.
    void revoke(const QString& token);
    // Ends every session of the user but the one of `keep` (a password change, a
    // revocation by the server). With a `reason` ("ACCOUNT_CLOSED", ...) the ended tokens
    // remember why they ended, so that the device still holding one can be told.
    void revokeUser(const QString& userId, const QString& keep = QString(), const QString& reason = QString());
    // Why the token's session was ended by the server; empty for a live, unknown or plainly
    // ended token.
    QString endedReason(const QString& token) const;
    // A new token in place of the old one, which ends after the grace; none when the old
    // one is not live, or was refreshed already (*alreadyRefreshed then): a token is
    // refreshed once, so a session never forks into two live tokens.
    std::optional<QString> refresh(const QString& token, bool* alreadyRefreshed = nullptr);
    void setRestricted(const QString& userId, bool restricted);
    void clear();
    // Called after sessions were ended (revoke, revokeUser, clear), so that what was opened
    // with them (the sockets) ends too.
    void setEndedListener(std::function<void()> listener) { m_ended = std::move(listener); }

private:
    void ended() const {
        if (m_ended)
            m_ended();
    }
    QString issueInChain(const QString& userId, bool restricted, const QString& chain);

    SandboxDatabase& m_db;
    std::function<void()> m_ended;
};

} // namespace sandbox

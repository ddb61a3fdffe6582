/*
 * Issues random sign-in tokens and looks them up, refreshes and ends them in one SQL table keyed
 * by token hash. A token counts as live while its row exists, has not expired and carries no ended
 * reason, and that is checked in the database on each lookup. Refreshing adds a row that shares
 * the old one's chain value, so revoking either token removes both. The paths that end sessions
 * call the listener after their database work; a refresh does not.
 */
#include "sandbox/desks/user/ApiSessions.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

namespace sandbox {
namespace {

// Unsalted on purpose of lookup: the same token always gives the same 64 hex digits, so a row can
// be found by equality on its primary key.
QString sessionTokenHash(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

qint64 sessionNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// The same list supplies the SELECT's column names and the reader of the row in find(), which
// keeps the two in step.
const RecordColumns<ApiSessions::Session> kSessionColumns{
    {"user_id", &ApiSessions::Session::userId},
    {"restricted", &ApiSessions::Session::restricted},
};

} // namespace

ApiSessions::ApiSessions(SandboxDatabase& database) : m_db(database) {
    // Rows stored before step 2 have a NULL chain, which is why later queries read COALESCE(chain,
    // token_hash): such a token stands as the first of its own chain.
    const bool ready = m_db.migrate(QStringLiteral("sessions"),
                                    {{1, "CREATE TABLE sessions ("
                                         " token_hash TEXT PRIMARY KEY,"
                                         " user_id TEXT NOT NULL,"
                                         " restricted INTEGER NOT NULL DEFAULT 0,"
                                         " created_ms INTEGER NOT NULL,"
                                         " expires_ms INTEGER NOT NULL);"
                                         "CREATE INDEX sessions_by_user ON sessions (user_id);"},
                                     // A refresh keeps the session: the new token joins the old one's
                                     // chain (named by the hash of its first token), which ends as a whole.
                                     {2, "ALTER TABLE sessions ADD COLUMN chain TEXT;"
                                         "CREATE INDEX sessions_by_chain ON sessions (chain);"},
                                     // A session the server ended for a reason keeps its row with
                                     // the reason; it no longer signs anyone in.
                                     {3, "ALTER TABLE sessions ADD COLUMN ended_reason TEXT;"},
                                     // A token refreshed once is not refreshed again.
                                     {4, "ALTER TABLE sessions ADD COLUMN refreshed INTEGER NOT NULL DEFAULT 0;"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the sessions table is not ready"));
}

QString ApiSessions::issue(const QString& userId, bool restricted) { return issueInChain(userId, restricted, QString()); }

QString ApiSessions::issueInChain(const QString& userId, bool restricted, const QString& chain) {
    // 24 bytes are filled as 6 32-bit numbers, since fillRange counts elements, not bytes. They
    // encode to 32 URL-safe characters; the size must stay a multiple of 4 or the tail would be
    // left uninitialized.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    const QString token = QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const qint64 now = sessionNowMs();
    const QString hash = sessionTokenHash(token);
    // A first token has no chain to join and names a new one with its own hash. The lifetime
    // starts now, so a refreshed session gets a full 30 days again.
    const bool stored = m_db.query(QStringLiteral("INSERT INTO sessions (token_hash, user_id, restricted, created_ms,"
                                                  " expires_ms, chain) VALUES (?, ?, ?, ?, ?, ?)"),
                                   hash, userId, restricted, now, now + kLifetimeMs, chain.isEmpty() ? hash : chain)
                            .run();
    // An empty string means nothing was stored; refresh() relies on this to give up.
    return stored ? token : QString();
}

// A token already refreshed is still found here until its grace runs out.
std::optional<ApiSessions::Session> ApiSessions::find(const QString& token) const {
    if (token.isEmpty())
        return std::nullopt;
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM sessions"
                                                 " WHERE token_hash = ? AND expires_ms > ? AND ended_reason IS NULL")
                                      .arg(kSessionColumns.names()),
                                  sessionTokenHash(token), sessionNowMs()),
                       kSessionColumns.reader());
}

// Expiry is not checked, so a token ended with a reason still reports it after its lifetime has
// passed.
QString ApiSessions::endedReason(const QString& token) const {
    if (token.isEmpty())
        return QString();
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ended_reason FROM sessions WHERE token_hash = ?"
                                                 " AND ended_reason IS NOT NULL"),
                                  sessionTokenHash(token)),
                       [](const SqlStatement& row) { return row.text(0); })
        .value_or(QString());
}

void ApiSessions::revoke(const QString& token) {
    // Every token of the session: the one sent and those it replaced or was replaced by.
    const QString hash = sessionTokenHash(token);
    m_db.transaction([&] {
        const std::optional<QString> chain = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT COALESCE(chain, token_hash) FROM sessions WHERE token_hash = ?"), hash),
            [](const SqlStatement& row) { return row.text(0); });
        // An unknown token leaves nothing to delete and counts as success.
        if (!chain)
            return true;
        // Matching token_hash as well catches a first token whose chain is NULL. If such a token A
        // was refreshed into B, B's chain is A's hash: revoking B deletes A by token_hash and B by
        // chain.
        return m_db.query(QStringLiteral("DELETE FROM sessions WHERE token_hash = ? OR chain = ?"), *chain, *chain).run();
    });
    ended();
}

void ApiSessions::revokeUser(const QString& userId, const QString& keep, const QString& reason) {
    // Only the row of this one token is spared, not its chain. IS NOT treats NULL as an ordinary
    // value, so a NULL bound here excludes no row, where <> would match none.
    const QString kept = keep.isEmpty() ? QString() : sessionTokenHash(keep);
    // Without a reason the rows are deleted, including those ended earlier with one. With a reason
    // they stay, and the first reason recorded is kept.
    if (reason.isEmpty())
        (void)m_db.query(QStringLiteral("DELETE FROM sessions WHERE user_id = ? AND token_hash IS NOT ?"), userId, kept)
            .run();
    else
        (void)m_db.query(QStringLiteral("UPDATE sessions SET ended_reason = ? WHERE user_id = ? AND token_hash IS NOT ?"
                                        " AND ended_reason IS NULL"),
                         reason, userId, kept)
            .run();
    ended();
}

std::optional<QString> ApiSessions::refresh(const QString& token, bool* alreadyRefreshed) {
    std::optional<QString> fresh;
    if (alreadyRefreshed)
        *alreadyRefreshed = false;
    m_db.transaction([&] {
        const std::optional<Session> session = find(token);
        if (!session)
            return false;
        // Marked in the transaction that issues the new one: of two refreshes of one token,
        // the second finds it marked.
        if (!m_db.query(QStringLiteral("UPDATE sessions SET refreshed = 1 WHERE token_hash = ? AND refreshed = 0"),
                        sessionTokenHash(token))
                 .run())
            return false;
        // An UPDATE that matches no row still succeeds, so the count tells the cases apart: 1
        // means this call set the mark, 0 that an earlier refresh did.
        if (m_db.changes() != 1) {
            if (alreadyRefreshed)
                *alreadyRefreshed = true;
            return false;
        }
        const std::optional<QString> chain = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT COALESCE(chain, token_hash) FROM sessions WHERE token_hash = ?"),
                       sessionTokenHash(token)),
            [](const SqlStatement& row) { return row.text(0); });
        // Runs inside the open transaction, and carries the old token's restriction and chain over
        // to the new one.
        const QString issued = issueInChain(session->userId, session->restricted, chain.value_or(QString()));
        if (issued.isEmpty())
            return false;
        const qint64 graceEnd = sessionNowMs() + kRefreshGraceMs;
        // min() only ever shortens: a token with ten days left drops to two minutes, one with 30
        // seconds left keeps its 30 seconds.
        if (!m_db.query(QStringLiteral("UPDATE sessions SET expires_ms = min(expires_ms, ?) WHERE token_hash = ?"),
                        graceEnd, sessionTokenHash(token))
                 .run())
            return false;
        // Set last, so any earlier exit returns no token.
        fresh = issued;
        return true;
    });
    return fresh;
}

// Takes effect at the next find() for tokens already issued; no session ends, so the listener is
// not called.
void ApiSessions::setRestricted(const QString& userId, bool restricted) {
    (void)m_db.query(QStringLiteral("UPDATE sessions SET restricted = ? WHERE user_id = ?"), restricted, userId).run();
}

void ApiSessions::clear() {
    (void)m_db.execute(QStringLiteral("DELETE FROM sessions"));
    ended();
}

} // namespace sandbox

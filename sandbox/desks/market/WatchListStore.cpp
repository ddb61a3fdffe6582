/*
 * Keeps each list in two tables: watch_lists records that a user has saved a list, watch_symbols
 * holds its codes with their positions. The separate owner row tells a list saved empty from one
 * never saved; stored() reports that difference and of() turns "never saved" into the default
 * list.
 */
#include "sandbox/desks/market/WatchListStore.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSymbols.h"
#include "sandbox/storage/SandboxDatabase.h"

namespace sandbox {

WatchListStore::WatchListStore(SandboxDatabase& database) : m_database(database) {
    const bool ready = m_database.migrate(QStringLiteral("watchlist"),
                                          {{1, "CREATE TABLE watch_lists (user_id TEXT PRIMARY KEY);"
                                               "CREATE TABLE watch_symbols ("
                                               " user_id TEXT NOT NULL REFERENCES watch_lists(user_id) ON DELETE CASCADE,"
                                               " position INTEGER NOT NULL,"
                                               " code TEXT NOT NULL,"
                                               " PRIMARY KEY (user_id, code));"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("watch lists not ready: %1").arg(m_database.lastError()));
}

std::optional<QStringList> WatchListStore::stored(const QString& userId) const {
    if (userId.isEmpty())
        return std::nullopt;
    // The owner row is asked first, since an empty result from watch_symbols alone could mean
    // either case.
    SqlStatement owner = m_database.query(QStringLiteral("SELECT 1 FROM watch_lists WHERE user_id = ?"), userId);
    if (!owner.next())
        return std::nullopt;
    QStringList codes;
    SqlStatement rows = m_database.query(
        QStringLiteral("SELECT code FROM watch_symbols WHERE user_id = ? ORDER BY position"), userId);
    while (rows.next())
        codes.append(rows.text(0));
    return codes;
}

// A list saved empty stays empty here; the default steps in only when stored() has none.
QStringList WatchListStore::of(const QString& userId) const { return stored(userId).value_or(defaultWatchList()); }

bool WatchListStore::save(const QString& userId, const QStringList& codes) {
    return m_database.transaction([&] {
        // The owner row must exist before the symbols, which refer to it. It stays when `codes` is
        // empty, and the old symbols go first so that their keys are free again.
        if (!m_database.query(QStringLiteral("INSERT OR IGNORE INTO watch_lists (user_id) VALUES (?)"), userId).run() ||
            !m_database.query(QStringLiteral("DELETE FROM watch_symbols WHERE user_id = ?"), userId).run())
            return false;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            // The index becomes the position that stored() sorts by. A code given twice breaks the
            // key of user and code, and the save returns false.
            if (!m_database
                     .query(QStringLiteral("INSERT INTO watch_symbols (user_id, position, code) VALUES (?, ?, ?)"),
                            userId, qint64(i), codes.at(i))
                     .run())
                return false;
        }
        return true;
    });
}

} // namespace sandbox

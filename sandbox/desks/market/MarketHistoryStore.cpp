#include "sandbox/desks/market/MarketHistoryStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/SandboxDatabase.h"

namespace sandbox {

MarketHistoryStore::MarketHistoryStore(SandboxDatabase& database) : m_db(database) {
    const bool ready = m_db.migrate(QStringLiteral("market"),
                                    {{1, "CREATE TABLE market_origin ("
                                         " id INTEGER PRIMARY KEY CHECK (id = 1),"
                                         " seed TEXT NOT NULL,"
                                         " anchor_ms INTEGER NOT NULL);"
                                         "CREATE TABLE market_minutes ("
                                         " code TEXT NOT NULL,"
                                         " time_ms INTEGER NOT NULL,"
                                         " open INTEGER NOT NULL, high INTEGER NOT NULL, low INTEGER NOT NULL,"
                                         " close INTEGER NOT NULL, volume INTEGER NOT NULL,"
                                         " PRIMARY KEY (code, time_ms)) WITHOUT ROWID;"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the market history tables are not ready"));
}

std::optional<MarketHistoryStore::Origin> MarketHistoryStore::origin() {
    SqlStatement row = m_db.query(QStringLiteral("SELECT seed, anchor_ms FROM market_origin WHERE id = 1"));
    if (!row.next())
        return std::nullopt;
    bool ok = false;
    const quint64 seed = row.text(0).toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Origin{seed, row.integer(1)};
}

bool MarketHistoryStore::setOrigin(const Origin& origin) {
    return m_db
        .query(QStringLiteral("INSERT INTO market_origin (id, seed, anchor_ms) VALUES (1, ?, ?)"
                              " ON CONFLICT(id) DO UPDATE SET seed = excluded.seed, anchor_ms = excluded.anchor_ms"),
               QString::number(origin.seed), origin.anchorMs)
        .run();
}

QHash<QString, std::vector<MarketBar>> MarketHistoryStore::minutes() {
    QHash<QString, std::vector<MarketBar>> bySymbol;
    SqlStatement rows = m_db.query(
        QStringLiteral("SELECT code, time_ms, open, high, low, close, volume FROM market_minutes ORDER BY code, time_ms"));
    while (rows.next())
        bySymbol[rows.text(0)].push_back(MarketBar{rows.integer(1), rows.integer(2), rows.integer(3), rows.integer(4),
                                                   rows.integer(5), rows.integer(6)});
    return bySymbol;
}

bool MarketHistoryStore::save(const QList<QPair<QString, MarketBar>>& bars) {
    if (bars.isEmpty())
        return true;
    return m_db.transaction([&] {
        for (const auto& [code, bar] : bars)
            if (!m_db.query(QStringLiteral("INSERT INTO market_minutes (code, time_ms, open, high, low, close, volume)"
                                           " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(code, time_ms) DO UPDATE SET"
                                           " open = excluded.open, high = excluded.high, low = excluded.low,"
                                           " close = excluded.close, volume = excluded.volume"),
                            code, bar.time, bar.open, bar.high, bar.low, bar.close, bar.volume)
                     .run())
                return false;
        return true;
    });
}

} // namespace sandbox

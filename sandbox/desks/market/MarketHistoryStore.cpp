/*
 * Keeps the simulated market in two tables, one for the origin of its history and one for its
 * one-minute bars. The constructor brings the tables up, so the other calls rely on it having run.
 * A start reads the origin first and, when there is one, all the minutes; while the market runs,
 * changed bars come back through save(). The column lists tie each stored struct to its column
 * names, and the same list writes the SELECT and reads the row.
 */
#include "sandbox/desks/market/MarketHistoryStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

namespace sandbox {
namespace {

// The history's origin as stored: the seed is kept as text (it takes all 64 bits).
struct StoredOrigin {
    QString seed;
    qint64 anchorMs = 0;
};

const RecordColumns<StoredOrigin> kOriginColumns{
    {"seed", &StoredOrigin::seed},
    {"anchor_ms", &StoredOrigin::anchorMs},
};

// One symbol's one-minute bar as stored.
struct StoredMinute {
    QString code;
    qint64 time = 0;
    qint64 open = 0;
    qint64 high = 0;
    qint64 low = 0;
    qint64 close = 0;
    qint64 volume = 0;
};

const RecordColumns<StoredMinute> kMinuteColumns{
    {"code", &StoredMinute::code}, {"time_ms", &StoredMinute::time}, {"open", &StoredMinute::open},
    {"high", &StoredMinute::high}, {"low", &StoredMinute::low},      {"close", &StoredMinute::close},
    {"volume", &StoredMinute::volume},
};

} // namespace

MarketHistoryStore::MarketHistoryStore(SandboxDatabase& database) : m_db(database) {
    // The CHECK on id allows a single origin row. The key (code, time_ms) allows one bar per
    // symbol and minute, which the upsert in save() depends on; WITHOUT ROWID stores the rows in
    // that key's order, the order minutes() asks for.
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
    const std::optional<StoredOrigin> stored = sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM market_origin WHERE id = 1").arg(kOriginColumns.names())),
        kOriginColumns.reader());
    if (!stored)
        return std::nullopt;
    // 0 is a valid seed and also what a failed conversion returns, so only the flag tells them
    // apart. Text that is not a number gives the same result as no row.
    bool ok = false;
    const quint64 seed = stored->seed.toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Origin{seed, stored->anchorMs};
}

// Both columns are replaced together on a second call, so seed and anchor stay a pair.
bool MarketHistoryStore::setOrigin(const Origin& origin) {
    return m_db
        .query(QStringLiteral("INSERT INTO market_origin (id, seed, anchor_ms) VALUES (1, ?, ?)"
                              " ON CONFLICT(id) DO UPDATE SET seed = excluded.seed, anchor_ms = excluded.anchor_ms"),
               QString::number(origin.seed), origin.anchorMs)
        .run();
}

// The time order within a symbol matters to callers: MarketSimulator::attachStore() takes back()
// as the latest bar. The hash itself has no order of symbols.
QHash<QString, std::vector<MarketBar>> MarketHistoryStore::minutes() {
    QHash<QString, std::vector<MarketBar>> bySymbol;
    SqlStatement rows =
        m_db.query(QStringLiteral("SELECT %1 FROM market_minutes ORDER BY code, time_ms").arg(kMinuteColumns.names()));
    // Read one row at a time: the whole history is long.
    while (rows.next()) {
        const StoredMinute m = kMinuteColumns.read(rows);
        bySymbol[m.code].push_back(MarketBar{m.time, m.open, m.high, m.low, m.close, m.volume});
    }
    return bySymbol;
}

bool MarketHistoryStore::save(const QList<QPair<QString, MarketBar>>& bars) {
    // Nothing to write counts as success and opens no transaction.
    if (bars.isEmpty())
        return true;
    return m_db.transaction([&] {
        // Bars go in list order, so of two with the same symbol and minute the later one stays.
        // The first failing insert ends the loop with false.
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

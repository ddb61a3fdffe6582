/*
 * Keeps the copy-trading records in four SQLite tables and hands them back as plain structs. The
 * constructor runs the migration first, since the other methods query those tables. A read builds
 * its SELECT from a column list and passes the rows through that list's reader, while the writers
 * spell out their columns by hand. Copies point to a published order by its own id and not by the
 * broker's position number, so the published row comes first and its id goes into the copies.
 */
#include "sandbox/desks/genius/GeniusStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

namespace sandbox {
namespace {

// Published order numbers start at seven digits, apart from the broker's order numbers.
const QList<SandboxDatabase::Migration>& geniusMigrations() {
    // The start value goes straight into sqlite_sequence, which SQLite creates along with the
    // first AUTOINCREMENT table, so the INSERT has to follow CREATE TABLE genius_orders. With
    // 7000000 stored as the last number used, the first published order gets id 7000001. UNIQUE on
    // genius_orders.order_id lets a position be published once, and the primary key of
    // genius_copies lets a position copy one published order at most.
    static const QList<SandboxDatabase::Migration> steps{
        {1, "CREATE TABLE genius_masters ("
            " user_id TEXT PRIMARY KEY,"
            " master INTEGER NOT NULL DEFAULT 1,"
            " seeded INTEGER NOT NULL DEFAULT 0,"
            " account_id INTEGER NOT NULL DEFAULT 0,"
            " symbols TEXT NOT NULL DEFAULT '');"
            "CREATE TABLE genius_orders ("
            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " order_id INTEGER NOT NULL UNIQUE,"
            " account_id INTEGER NOT NULL,"
            " user_id TEXT NOT NULL,"
            " published_time INTEGER NOT NULL);"
            "INSERT INTO sqlite_sequence (name, seq) VALUES ('genius_orders', 7000000);"
            "CREATE INDEX genius_orders_by_user ON genius_orders (user_id, id);"
            "CREATE TABLE genius_copies ("
            " order_id INTEGER PRIMARY KEY,"
            " follow_order_id INTEGER NOT NULL REFERENCES genius_orders(id),"
            " user_id TEXT NOT NULL,"
            " account_id INTEGER NOT NULL,"
            " created_time INTEGER NOT NULL);"
            "CREATE INDEX genius_copies_by_order ON genius_copies (follow_order_id);"
            "CREATE INDEX genius_copies_by_user ON genius_copies (user_id, order_id);"
            "CREATE TABLE genius_watches ("
            " user_id TEXT NOT NULL,"
            " master_user_id TEXT NOT NULL,"
            " created_time INTEGER NOT NULL,"
            " PRIMARY KEY (user_id, master_user_id));"},
    };
    return steps;
}

// These names fill the SELECTs of master() and masters(). saveMaster() lists its columns itself,
// so a new field has to be added to the table, here and there.
const RecordColumns<GeniusMaster> kGeniusMasterColumns{
    {"user_id", &GeniusMaster::userId},     {"master", &GeniusMaster::master},   {"seeded", &GeniusMaster::seeded},
    {"account_id", &GeniusMaster::accountId}, {"symbols", &GeniusMaster::symbols},
};
// `id` is read but not written: insertPublished() leaves it to the database.
const RecordColumns<PublishedOrder> kPublishedColumns{
    {"id", &PublishedOrder::id},          {"order_id", &PublishedOrder::orderId},
    {"account_id", &PublishedOrder::accountId}, {"user_id", &PublishedOrder::userId},
    {"published_time", &PublishedOrder::publishedTime},
};
const RecordColumns<GeniusWatch> kWatchColumns{
    {"user_id", &GeniusWatch::userId}, {"master_user_id", &GeniusWatch::masterUserId},
    {"created_time", &GeniusWatch::createdTime},
};
// follow_order_id holds genius_orders.id, while order_id is the copier's own position; the two
// come from different number ranges.
const RecordColumns<CopyRecord> kCopyColumns{
    {"order_id", &CopyRecord::orderId},     {"follow_order_id", &CopyRecord::followOrderId},
    {"user_id", &CopyRecord::userId},       {"account_id", &CopyRecord::accountId},
    {"created_time", &CopyRecord::createdTime},
};

} // namespace

GeniusStore::GeniusStore(SandboxDatabase& database) : m_db(database) {
    // A failed migration is logged and construction still completes, so the caller learns of it
    // from the log or from later calls that fail.
    if (!m_db.migrate(QStringLiteral("genius"), geniusMigrations()))
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the copy-trading tables could not be made"));
}

// Each writer below runs a single statement; callers use this to group several of them.
bool GeniusStore::transaction(const std::function<bool()>& work) { return m_db.transaction(work); }

// A record found is no proof of the status: a lapsed genius is still returned, with `master`
// false.
std::optional<GeniusMaster> GeniusStore::master(const QString& userId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM genius_masters WHERE user_id = ?").arg(kGeniusMasterColumns.names()),
                                  userId),
                       kGeniusMasterColumns.reader());
}

// Sorted by rowid, the order in which the users were first saved; saving one again keeps its
// place.
QList<GeniusMaster> GeniusStore::masters() {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM genius_masters ORDER BY rowid").arg(kGeniusMasterColumns.names())),
                   kGeniusMasterColumns.reader());
}

// Updates on conflict instead of replacing the row, because a replaced row would get a new rowid
// and move in masters().
bool GeniusStore::saveMaster(const GeniusMaster& m) {
    // A null `symbols` is bound as an empty text, since the column is NOT NULL.
    return m_db
        .query(QStringLiteral("INSERT INTO genius_masters (user_id, master, seeded, account_id, symbols) VALUES (?, ?, ?, ?, ?)"
                              " ON CONFLICT(user_id) DO UPDATE SET master = excluded.master, seeded = excluded.seeded,"
                              " account_id = excluded.account_id, symbols = excluded.symbols"),
               m.userId, m.master, m.seeded, m.accountId, m.symbols.isNull() ? QStringLiteral("") : m.symbols)
        .run();
}

// Ignores `f.id` and returns the row as stored, with the id it was given. A position already
// published breaks the UNIQUE rule and gives nullopt.
std::optional<PublishedOrder> GeniusStore::insertPublished(const PublishedOrder& f) {
    if (!m_db.query(QStringLiteral("INSERT INTO genius_orders (order_id, account_id, user_id, published_time)"
                                   " VALUES (?, ?, ?, ?)"),
                    f.orderId, f.accountId, f.userId, f.publishedTime)
             .run())
        return std::nullopt;
    // The last insert id must be read before another insert on this database changes it.
    return published(m_db.lastInsertId());
}

std::optional<PublishedOrder> GeniusStore::published(qint64 id) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM genius_orders WHERE id = ?").arg(kPublishedColumns.names()), id),
                       kPublishedColumns.reader());
}

// Looks up by the broker's position number, not by the published id that published() takes.
std::optional<PublishedOrder> GeniusStore::publishedByOrder(qint64 orderId) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM genius_orders WHERE order_id = ?").arg(kPublishedColumns.names()), orderId),
        kPublishedColumns.reader());
}

// AUTOINCREMENT ids only grow, so descending id means newest first; GeniusViews::feed() relies on
// this order for equal rows.
QList<PublishedOrder> GeniusStore::publishedOrders() {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM genius_orders ORDER BY id DESC").arg(kPublishedColumns.names())),
                   kPublishedColumns.reader());
}

QList<PublishedOrder> GeniusStore::publishedOf(const QString& userId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM genius_orders WHERE user_id = ? ORDER BY id DESC")
                                  .arg(kPublishedColumns.names()),
                              userId),
                   kPublishedColumns.reader());
}

// Returns false when the position is already recorded as a copy, as order_id is the primary key.
bool GeniusStore::insertCopy(const CopyRecord& c) {
    return m_db
        .query(QStringLiteral("INSERT INTO genius_copies (order_id, follow_order_id, user_id, account_id, created_time)"
                              " VALUES (?, ?, ?, ?, ?)"),
               c.orderId, c.followOrderId, c.userId, c.accountId, c.createdTime)
        .run();
}

QList<CopyRecord> GeniusStore::copiesOf(qint64 followOrderId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM genius_copies WHERE follow_order_id = ? ORDER BY order_id")
                                  .arg(kCopyColumns.names()),
                              followOrderId),
                   kCopyColumns.reader());
}

// Newest is judged by position number, not by created_time.
QList<CopyRecord> GeniusStore::copiesBy(const QString& userId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM genius_copies WHERE user_id = ? ORDER BY order_id DESC")
                                  .arg(kCopyColumns.names()),
                              userId),
                   kCopyColumns.reader());
}

int GeniusStore::copierCount(qint64 followOrderId) {
    SqlStatement row = m_db.query(
        QStringLiteral("SELECT COUNT(DISTINCT user_id) FROM genius_copies WHERE follow_order_id = ?"), followOrderId);
    // COUNT yields a row even when nothing matches, so the fallback 0 stands for a query that
    // failed.
    return row.next() ? int(row.integer(0)) : 0;
}

// Not the sum of copierCount() over the orders: if one order was copied by users A and B and
// another by B, the sum is 3 and this gives 2.
int GeniusStore::copierCountOf(const QString& masterUserId) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT COUNT(DISTINCT c.user_id) FROM genius_copies c"
                                                 " JOIN genius_orders o ON o.id = c.follow_order_id WHERE o.user_id = ?"),
                                  masterUserId);
    return row.next() ? int(row.integer(0)) : 0;
}

// Needs no DISTINCT, as the primary key allows one row for a user and a genius.
int GeniusStore::watcherCount(const QString& masterUserId) {
    SqlStatement row =
        m_db.query(QStringLiteral("SELECT COUNT(*) FROM genius_watches WHERE master_user_id = ?"), masterUserId);
    return row.next() ? int(row.integer(0)) : 0;
}

// Can be repeated without harm: removing a missing watch deletes no row and still succeeds, and a
// second watch keeps the first created_time, so its place in watchesOf() stays the same.
bool GeniusStore::setWatch(const QString& userId, const QString& masterUserId, bool on, qint64 nowMs) {
    if (!on)
        return m_db.query(QStringLiteral("DELETE FROM genius_watches WHERE user_id = ? AND master_user_id = ?"), userId,
                          masterUserId)
            .run();
    return m_db
        .query(QStringLiteral("INSERT INTO genius_watches (user_id, master_user_id, created_time) VALUES (?, ?, ?)"
                              " ON CONFLICT(user_id, master_user_id) DO NOTHING"),
               userId, masterUserId, nowMs)
        .run();
}

bool GeniusStore::watches(const QString& userId, const QString& masterUserId) {
    return m_db.query(QStringLiteral("SELECT 1 FROM genius_watches WHERE user_id = ? AND master_user_id = ?"), userId,
                      masterUserId)
        .next();
}

// The rowid settles the order of watches made in the same millisecond.
QList<GeniusWatch> GeniusStore::watchesOf(const QString& userId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kWatchColumns.names()
                                  + QStringLiteral(" FROM genius_watches WHERE user_id = ? ORDER BY created_time DESC, rowid DESC"),
                              userId),
                   kWatchColumns.reader());
}

} // namespace sandbox

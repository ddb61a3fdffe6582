/*
 * Stores users' own messages and the shared announcements in SQLite, and tells a user's market
 * topic about changes to what that user sees. Access to a user's messages mostly starts with
 * welcome(), which adds the first messages once, so setRegisteredAt() has to be called before that
 * for them to carry the registration time. Lists share one column table and one window clause.
 * Read state is a flag on each message, but for announcements a single highest-read id per user.
 * Notices to the topic go out after the write has succeeded.
 */
#include "sandbox/desks/content/MessageCentreStore.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/storage/RecordColumns.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace sandbox {
namespace {

using CentreMessage = MessageCentreStore::Message;
// noticesIn() writes its SELECT by hand in this same order, so a column added or moved here has to
// be changed there too.
const RecordColumns<CentreMessage> kCentreColumns{
    {"id", &CentreMessage::id},           {"type", &CentreMessage::type}, {"title", &CentreMessage::title},
    {"content", &CentreMessage::content}, {"link", &CentreMessage::link}, {"time_ms", &CentreMessage::time},
    {"read", &CentreMessage::read},
};

// The window's bounds and order as SQL over the id column; the values it binds after the
// statement's own are the window's `since`, `before`, limit and offset.
QString windowClause(const MessageCentreStore::Window& window) {
    // Both bounds are exclusive: since 5 and before 9 gives ids 6, 7 and 8. Only the fixed words
    // ASC or DESC enter the text; the rest is bound. The caller's statement ends in WHERE or AND,
    // which this clause continues.
    return QStringLiteral(" id > ? AND id < ? ORDER BY id %1 LIMIT ? OFFSET ?").arg(window.oldestFirst ? "ASC" : "DESC");
}
qint64 windowBefore(const MessageCentreStore::Window& window) {
    // With no upper bound the largest id stands in, so the SQL and its number of bound values stay
    // the same.
    return window.beforeId > 0 ? window.beforeId : std::numeric_limits<qint64>::max();
}

} // namespace

// The database is held by reference and the market as a plain pointer that is not owned, so both
// have to outlive the store. Without a market the changes are stored but not told.
MessageCentreStore::MessageCentreStore(SandboxDatabase& database, MarketSimulator* market) : m_db(database), m_market(market) {
    // SQLite can use the partial unread index only for a query that itself says read = 0, as
    // hasUnread(), the count in kind() and readEverything() do.
    const bool ready = m_db.migrate(
        QStringLiteral("message_centre"),
        {{1, "CREATE TABLE centre_messages ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, type TEXT NOT NULL,"
             " title TEXT NOT NULL DEFAULT '', content TEXT NOT NULL DEFAULT '', link TEXT NOT NULL DEFAULT '',"
             " time_ms INTEGER NOT NULL, read INTEGER NOT NULL DEFAULT 0);"
             "CREATE INDEX centre_messages_by_user ON centre_messages (user_id, id);"
             "CREATE TABLE centre_welcomed (user_id TEXT PRIMARY KEY);"
             "CREATE TABLE centre_notices ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL DEFAULT '', content TEXT NOT NULL DEFAULT '',"
             " link TEXT NOT NULL DEFAULT '', time_ms INTEGER NOT NULL);"
             "CREATE TABLE centre_notice_reads (user_id TEXT PRIMARY KEY, read_up_to INTEGER NOT NULL);"
             // The first announcements, two days and half a day old.
             "INSERT INTO centre_notices (title, content, link, time_ms) VALUES ('Holiday trading hours',"
             " 'Metals and indices close early on 24 and 31 December.', 'ovrin://qvx/app/news',"
             " CAST(strftime('%s', 'now') AS INTEGER) * 1000 - 172800000);"
             "INSERT INTO centre_notices (title, content, link, time_ms) VALUES ('Scheduled maintenance on Sunday 02:00 UTC',"
             " 'Quotes pause for about ten minutes.', '', CAST(strftime('%s', 'now') AS INTEGER) * 1000 - 43200000);"},
         // A page, a category's newest message and its unread count read only their rows.
         {2, "CREATE INDEX centre_messages_by_type ON centre_messages (user_id, type, id);"
             "CREATE INDEX centre_messages_unread ON centre_messages (user_id, type) WHERE read = 0;"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("the message centre's tables are not ready: %1").arg(m_db.lastError()));
}

qint64 MessageCentreStore::nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

void MessageCentreStore::tellChange(const QString& userId, const QString& type) {
    if (!m_market || userId.isEmpty())
        return;
    // A null type, as readEverything() passes, goes out as an empty text, which stands for any
    // category.
    const QJsonObject body{{QStringLiteral("userId"), userId},
                           {QStringLiteral("type"), kChangeType},
                           {QStringLiteral("messageType"), type.isNull() ? QStringLiteral("") : type}};
    m_market->publishToUser(userId, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// Runs before most work on a user's messages, so it has to be repeatable. The marker row and the
// messages share one transaction, so that a user is not marked as welcomed without having them.
void MessageCentreStore::welcome(const QString& userId) {
    m_db.transaction([&] {
        if (!m_db.query("INSERT OR IGNORE INTO centre_welcomed (user_id) VALUES (?)", userId).run())
            return false;
        // For a user already marked, OR IGNORE lets the insert succeed without adding a row, so
        // the row count, not the result of run(), tells a first visit from a later one.
        if (m_db.changes() == 0)
            return true; // welcomed before
        // With no callback set, or a time of 0 or less, the messages are dated now.
        const qint64 registered = m_registeredAt ? m_registeredAt(userId) : 0;
        const qint64 t = registered > 0 ? registered : nowMs();
        // The welcome messages come read: a new user has nothing waiting.
        const struct {
            const char* type;
            const char* title;
            const char* content;
            const char* link;
        } welcomes[] = {
            {"SYSTEM", "Welcome to Ovrin", "Your account is ready. Read how trading hours change over the holidays.",
             "ovrin://qvx/app/news"},
            {"SYSTEM", "Security reminder", "Never share your password or verification codes with anyone, staff included.", ""},
        };
        // Ids follow the array's order, so the last entry, the security reminder, heads a
        // newest-first list.
        for (const auto& w : welcomes)
            if (!m_db.query("INSERT INTO centre_messages (user_id, type, title, content, link, time_ms, read)"
                            " VALUES (?, ?, ?, ?, ?, ?, 1)",
                            userId, w.type, w.title, w.content, w.link, t)
                     .run())
                return false;
        return true;
    });
}

// Newest means the highest id, not the latest time: a message added today with last week's time
// still comes first.
QList<MessageCentreStore::Message> MessageCentreStore::messagesOf(const QString& userId) {
    welcome(userId);
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM centre_messages WHERE user_id = ? ORDER BY id DESC").arg(kCentreColumns.names()),
                              userId),
                   kCentreColumns.reader());
}

QList<MessageCentreStore::Message> MessageCentreStore::messagesIn(const QString& userId, const QString& type,
                                                                  const Window& window) {
    welcome(userId);
    const QString columns = kCentreColumns.names();
    // The two statements differ by one placeholder, so the bound values differ too. They must
    // follow the text: user, type if any, then the window's since, before, limit and offset.
    if (type.isEmpty())
        return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM centre_messages WHERE user_id = ? AND").arg(columns)
                                      + windowClause(window),
                                  userId, window.sinceId, windowBefore(window), window.limit, window.offset),
                       kCentreColumns.reader());
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM centre_messages WHERE user_id = ? AND type = ? AND").arg(columns)
                                  + windowClause(window),
                              userId, type, window.sinceId, windowBefore(window), window.limit, window.offset),
                   kCentreColumns.reader());
}

MessageCentreStore::Kind MessageCentreStore::kind(const QString& userId, const QString& type) {
    welcome(userId);
    Kind k;
    // No bounds, newest first, nothing skipped, one row: of ids 1, 2 and 7 in the category this
    // reads only 7. An empty category leaves `latest` unset.
    const QList<Message> newest = messagesIn(userId, type, Window{0, 0, false, 0, 1});
    if (!newest.isEmpty())
        k.latest = newest.first();
    // COUNT gives a row even when nothing matches, so the fallback to 0 serves a query that yields
    // no row at all.
    k.unread = sqlFirstRow(m_db.query("SELECT COUNT(*) FROM centre_messages WHERE user_id = ? AND type = ? AND read = 0",
                                      userId, type),
                           [](const SqlStatement& row) { return row.integer(0); })
                   .value_or(0);
    return k;
}

// Stops at the first unread row instead of counting them. Announcements are not looked at here;
// unreadNotices() counts those.
bool MessageCentreStore::hasUnread(const QString& userId) {
    welcome(userId);
    return m_db.query("SELECT 1 FROM centre_messages WHERE user_id = ? AND read = 0 LIMIT 1", userId).next();
}

// Welcoming first gives the welcome messages lower ids than this one, so it is listed above them.
// When the insert fails the result is a default message with id 0, and nothing is told.
MessageCentreStore::Message MessageCentreStore::add(const QString& userId, const QString& type, const QString& title,
                                                    const QString& content, const QString& link, qint64 time) {
    welcome(userId);
    // The text columns are NOT NULL, and their default fills in only a column left out of the
    // INSERT, so null texts are made empty before they are bound.
    const auto orEmpty = [](const QString& text) { return text.isNull() ? QStringLiteral("") : text; };
    if (!m_db.query("INSERT INTO centre_messages (user_id, type, title, content, link, time_ms) VALUES (?, ?, ?, ?, ?, ?)",
                    userId, type, orEmpty(title), orEmpty(content), orEmpty(link), time)
             .run())
        return {};
    // The id belongs to the latest insert, so it is taken before anything else runs. The INSERT
    // leaves out the read flag, whose default of 0 matches the false here.
    const Message made{m_db.lastInsertId(), type, orEmpty(title), orEmpty(content), orEmpty(link), time, false};
    tellChange(userId, type);
    return made;
}

// The ids and the user choose the rows; the type goes only into the change notice.
void MessageCentreStore::markRead(const QString& userId, const QList<qint64>& ids, const QString& type) {
    int changed = 0;
    const bool stored = m_db.transaction([&] {
        changed = 0;
        for (qint64 id : ids) {
            // Matching the user leaves other users' messages alone, and matching read = 0 makes
            // the count cover real changes only: ids 4, 4 and 9, with 9 read already, count as 1.
            if (!m_db.query("UPDATE centre_messages SET read = 1 WHERE id = ? AND user_id = ? AND read = 0", id, userId).run())
                return false;
            changed += m_db.changes();
        }
        return true;
    });
    // Marking messages that were read before changes no row, so the user's devices are not told.
    if (stored && changed > 0)
        tellChange(userId, type);
}

// No user is involved, so each announcement comes back as unread; how far a user has read is kept
// in centre_notice_reads.
QList<MessageCentreStore::Message> MessageCentreStore::noticesIn(const Window& window) {
    // An announcement is read as a message: its columns stand in the message's order, the
    // type and the read flag given.
    return sqlRows(m_db.query(QStringLiteral("SELECT id, 'NOTICE', title, content, link, time_ms, 0 FROM centre_notices WHERE")
                                  + windowClause(window),
                              window.sinceId, windowBefore(window), window.limit, window.offset),
                   kCentreColumns.reader());
}

// The ids and types passed in are ignored: each notice gets a new id and the type NOTICE.
// AUTOINCREMENT does not reuse deleted ids, so new announcements number above the old ones.
QList<MessageCentreStore::Message> MessageCentreStore::replaceNotices(const QList<Message>& notices) {
    QList<Message> stored;
    m_db.transaction([&] {
        stored.clear();
        // The read marks go with the announcements they referred to, so the new ones start unread
        // for everybody.
        if (!m_db.execute(QStringLiteral("DELETE FROM centre_notices; DELETE FROM centre_notice_reads;")))
            return false;
        for (const Message& notice : notices) {
            if (!m_db.query("INSERT INTO centre_notices (title, content, link, time_ms) VALUES (?, ?, ?, ?)",
                            notice.title.isNull() ? QStringLiteral("") : notice.title,
                            notice.content.isNull() ? QStringLiteral("") : notice.content,
                            notice.link.isNull() ? QStringLiteral("") : notice.link, notice.time)
                     .run())
                return false;
            Message made = notice;
            made.id = m_db.lastInsertId();
            made.type = QStringLiteral("NOTICE");
            stored.append(made);
        }
        return true;
    });
    return stored;
}

// A user without a mark counts from 0, so every announcement is unread. With ids 3, 4 and 5 and a
// mark of 4 the result is 1.
int MessageCentreStore::unreadNotices(const QString& userId) {
    return int(sqlFirstRow(m_db.query("SELECT COUNT(*) FROM centre_notices WHERE id > COALESCE("
                                      "(SELECT read_up_to FROM centre_notice_reads WHERE user_id = ?), 0)",
                                      userId),
                           [](const SqlStatement& row) { return row.integer(0); })
                   .value_or(0));
}

// The mark only moves forward: with 7 stored, a late call with 5 keeps 7. This step tells nobody,
// so readEverything() can run it inside its transaction.
bool MessageCentreStore::storeNoticesReadUpTo(const QString& userId, qint64 id) {
    return m_db.query("INSERT INTO centre_notice_reads (user_id, read_up_to) VALUES (?, ?)"
                      " ON CONFLICT (user_id) DO UPDATE SET read_up_to = MAX(read_up_to, excluded.read_up_to)",
                      userId, id)
        .run();
}

// The counts before and after show whether the mark passed any announcement; repeating the same id
// changes neither the count nor the topic.
void MessageCentreStore::readNoticesUpTo(const QString& userId, qint64 id) {
    const int unreadBefore = unreadNotices(userId);
    if (storeNoticesReadUpTo(userId, id) && unreadNotices(userId) != unreadBefore)
        tellChange(userId, QStringLiteral("NOTICE"));
}

// Messages and announcements are marked in one transaction, so neither is stored as read without
// the other.
void MessageCentreStore::readEverything(const QString& userId) {
    const bool stored = m_db.transaction([&] {
        if (!m_db.query("UPDATE centre_messages SET read = 1 WHERE user_id = ? AND read = 0", userId).run())
            return false;
        // The highest id present covers the announcements so far, and later ones number above it
        // and stay unread. An empty table gives 0.
        const qint64 newest = sqlFirstRow(m_db.query("SELECT COALESCE(MAX(id), 0) FROM centre_notices"),
                                          [](const SqlStatement& row) { return row.integer(0); })
                                  .value_or(0);
        return storeNoticesReadUpTo(userId, newest);
    });
    // One notice without a category covers both kinds, and it is sent even when nothing was
    // unread.
    if (stored)
        tellChange(userId, QString());
}

} // namespace sandbox

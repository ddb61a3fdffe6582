/*
 * Keeps chat messages, pending messages and one span of synced sequence numbers per conversation
 * in an SQLite file that belongs to one owner. The SQL of the message table is built from the
 * record's field list, and binding and reading walk that same list, so column positions agree. The
 * shared store follows the session: when the owner changes, it closes one file and opens the next.
 * Saves run at once or on a single worker thread, and the database's lock keeps the two apart.
 * With no file open, queries find nothing and writes report false.
 */
#include "chat/core/store/ChatMessageStore.h"

#include "chat/core/store/ChatSqlite.h"
#include "config/ConfigNotifications.h"
#include "platform/core/AppPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/ModelJson.h"
#include "platform/core/NotificationCenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QDateTime>
#include <QDir>
#include <QScopedValueRollback>
#include <QStringList>
#include <QThreadPool>
#include <optional>
#include <type_traits>

using chat_store::ChatDatabase;
using chat_store::ChatStatement;

namespace {

const QString kStoreCategory = QStringLiteral("chat");
// The statements on these two tables further down spell the names out again, so a change here must
// be made there as well, or they will look for a table that was never created.
constexpr const char* kPendingTable = "OVRINChatPendingMessagezqv";
constexpr const char* kSpanTable = "OVRINChatSyncedSpanzqv";

// A type that is neither QString nor double is stored as INTEGER. bindStoredRecord and
// readStoredRow make the same three-way choice, so a new kind of field has to be handled in all
// three places.
template <class V>
const char* storeColumnType() {
    if constexpr (std::is_same_v<V, QString>)
        return "TEXT";
    else if constexpr (std::is_same_v<V, double>)
        return "REAL";
    else
        return "INTEGER";
}

// The statements of the message table, made once from the record's fields.
struct MessageTableSql {
    QByteArray create;
    QByteArray indexes;  // made once every column is there
    QByteArray select;   // columns of a row, then FROM
    int fieldCount = 0;
    QString table;
    QStringList columns;
    QStringList columnTypes; // beside columns
    // The SET list of the upsert. It leaves out BG_id, which is the conflict key, and the creation
    // time, which is how a rewritten row keeps that time.
    QStringList updates;

    // Writes `rows` records in one statement; a record whose id is stored already (or
    // comes twice) overwrites that row but for its creation time.
    QByteArray upsert(int rows) const {
        QStringList marks;
        // Two marks more than there are fields, for the creation and update times that go first.
        // With 3 fields a row is (?, ?, ?, ?, ?), and 2 rows take 10 parameters.
        for (int i = 0; i < fieldCount + 2; ++i)
            marks.append(QStringLiteral("?"));
        const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        QStringList values;
        for (int i = 0; i < rows; ++i)
            values.append(row);
        // ON CONFLICT(BG_id) relies on the UNIQUE constraint the constructor gives that column;
        // SQLite refuses the statement without it.
        return QStringLiteral("INSERT INTO %1 (BG_bg_createTime, BG_bg_updateTime, %2) VALUES %3"
                              " ON CONFLICT(BG_id) DO UPDATE SET %4")
            .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                 updates.join(QStringLiteral(", ")))
            .toUtf8();
    }

    // The order in which forEachField visits the fields fixes the column order, and with it the
    // positions used by upsert, bindStoredRecord and readStoredRow. A field added to the record
    // therefore reaches the table without any SQL written by hand.
    MessageTableSql() {
        table = QString::fromLatin1(ChatMessageStore::kTableName);
        QStringList definitions{QStringLiteral("BG_bg_id INTEGER PRIMARY KEY AUTOINCREMENT"),
                                QStringLiteral("BG_bg_createTime TEXT"), QStringLiteral("BG_bg_updateTime TEXT")};
        updates.append(QStringLiteral("BG_bg_updateTime = excluded.BG_bg_updateTime"));
        // Only the types of its fields matter; its values are not read.
        OVRINChatMessageDataModelzqv sample;
        platform::forEachField(sample, [&](const char* name, const char*, auto& value) {
            using V = std::decay_t<decltype(value)>;
            const QString column = QStringLiteral("BG_") + QLatin1String(name);
            const bool key = qstrcmp(name, "id") == 0;
            definitions.append(column + QLatin1Char(' ') + QLatin1String(storeColumnType<V>()) +
                               (key ? QStringLiteral(" UNIQUE") : QString()));
            columns.append(column);
            columnTypes.append(QLatin1String(storeColumnType<V>()));
            if (!key)
                updates.append(column + QStringLiteral(" = excluded.") + column);
        });
        fieldCount = int(columns.size());
        create = QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2);"
                                "CREATE TABLE IF NOT EXISTS %3 (clientMsgId TEXT PRIMARY KEY, chatId INTEGER,"
                                " createdMs INTEGER, body TEXT NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS %4 (chatId INTEGER PRIMARY KEY, lowSeq INTEGER NOT NULL,"
                                " highSeq INTEGER NOT NULL);")
                     .arg(table, definitions.join(QStringLiteral(", ")), QLatin1String(kPendingTable),
                          QLatin1String(kSpanTable))
                     .toUtf8();
        // The first index serves findWithChatId, which filters and sorts a chat by send time; the
        // second serves storedRunFrom, which walks a chat by sequence number.
        indexes = QStringLiteral("CREATE INDEX IF NOT EXISTS %1_chat_time ON %1 (BG_chatId, BG_sendTime);"
                                 "CREATE INDEX IF NOT EXISTS %1_chat_seq ON %1 (BG_chatId, BG_seq);")
                      .arg(table)
                      .toUtf8();
        select = QStringLiteral("SELECT BG_bg_id, BG_bg_createTime, BG_bg_updateTime, %1 FROM %2 ")
                     .arg(columns.join(QStringLiteral(", ")), table)
                     .toUtf8();
    }
};

const MessageTableSql& messageTableSql() {
    static const MessageTableSql sql;
    return sql;
}

QString storeTimeStamp() {
    return platform::Clock::now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

// Binds the record's fields from position `first` on; the record lives until the row is
// written, so its texts are bound without copies.
void bindStoredRecord(ChatStatement& statement, int first, const OVRINChatMessageDataModelzqv& record) {
    int index = first;
    platform::forEachField(record, [&](const char*, const char*, const auto& value) {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, QString>)
            statement.bindStatic(index++, value);
        else if constexpr (std::is_same_v<V, double>)
            statement.bind(index++, value);
        else
            statement.bind(index++, qint64(value));
    });
}

// A row of the select statement: the three row columns, then the fields.
ChatMessageStore::StoredRow readStoredRow(const ChatStatement& statement) {
    ChatMessageStore::StoredRow row;
    row.rowId = statement.integer(0);
    row.createTime = statement.text(1);
    row.updateTime = statement.text(2);
    // Result columns count from 0, whereas bound parameters count from 1. Columns 0 to 2 are the
    // row's own, so the first field is at 3.
    int index = 3;
    platform::forEachField(row.record, [&](const char*, const char*, auto& value) {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, QString>)
            value = statement.text(index++);
        else if constexpr (std::is_same_v<V, double>)
            value = statement.real(index++);
        else
            value = V(statement.integer(index++));
    });
    return row;
}

// A file an earlier version wrote lacks the columns of the fields added since: they are
// added, empty. The caller holds the lock.
bool addMissingColumns(ChatDatabase& database) {
    const MessageTableSql& sql = messageTableSql();
    QStringList present;
    {
        // table_info gives one row per column, with the column's name at index 1. The enclosing
        // block ends this statement before ALTER TABLE runs on the same table.
        const QByteArray info = QByteArray("PRAGMA table_info(") + ChatMessageStore::kTableName + ")";
        ChatStatement statement(database.handle(), info.constData());
        while (statement.next())
            present.append(statement.text(1));
    }
    for (int i = 0; i < sql.columns.size(); ++i) {
        if (present.contains(sql.columns.at(i)))
            continue;
        // columnTypes holds no UNIQUE, since SQLite cannot add a column with that constraint;
        // BG_id gets it only from CREATE TABLE. Rows already stored have NULL in an added column.
        const QByteArray add = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                   .arg(sql.table, sql.columns.at(i), sql.columnTypes.at(i))
                                   .toUtf8();
        if (!database.execute(add.constData()))
            return false;
    }
    return true;
}

// Records per statement of a save: a catch-up writes thousands in one call, and one
// statement per few dozen rows spends far less time per row than one per row.
constexpr int kRowsPerUpsert = 32;

// Writes the records in one transaction; the caller holds the lock.
bool writeStoredRecords(ChatDatabase& database, const QList<OVRINChatMessageDataModelzqv>& records) {
    // One record without an id refuses the whole list, before a transaction is opened. An empty
    // list passes and only begins and commits.
    for (const OVRINChatMessageDataModelzqv& record : records)
        if (record.id.isEmpty())
            return false;
    // IMMEDIATE takes the write lock at the start and not at the first insert, so a competing
    // writer shows up here, before any record is bound.
    if (!database.execute("BEGIN IMMEDIATE"))
        return false;
    static const QByteArray fullSql = messageTableSql().upsert(kRowsPerUpsert);
    const int perRow = messageTableSql().fieldCount + 2;
    // Prepared at the first full group and used again for the following ones; a shorter last group
    // gets a statement of its own. 70 records go out as 32, 32 and 6, while 20 records never
    // prepare this one.
    std::optional<ChatStatement> full;
    // One stamp serves the whole list. It is declared outside the loop because it is bound without
    // a copy and has to live until the rows are written.
    const QString now = storeTimeStamp();
    bool ok = true;
    for (qsizetype first = 0; ok && first < records.size(); first += kRowsPerUpsert) {
        const int rows = int(qMin<qsizetype>(kRowsPerUpsert, records.size() - first));
        std::optional<ChatStatement> rest;
        ChatStatement* statement;
        if (rows == kRowsPerUpsert) {
            if (!full)
                full.emplace(database.handle(), fullSql.constData());
            statement = &*full;
        } else {
            statement = &rest.emplace(database.handle(), messageTableSql().upsert(rows).constData());
        }
        if (!statement->isValid()) {
            ok = false;
            break;
        }
        for (int row = 0; row < rows; ++row) {
            // Each row takes perRow parameters. With 10 fields perRow is 12: row 0 binds its times
            // at 1 and 2 and its fields at 3 to 12, and row 1 starts at 13.
            const int base = row * perRow;
            statement->bindStatic(base + 1, now).bindStatic(base + 2, now);
            bindStoredRecord(*statement, base + 3, records.at(first + row));
        }
        ok = statement->run();
    }
    // The rollback also undoes the groups written before the failing one, so after a failed group
    // nothing of the list stays.
    if (!ok) {
        database.execute("ROLLBACK");
        return false;
    }
    return database.execute("COMMIT");
}

} // namespace

ChatMessageStore& ChatMessageStore::shared() {
    // Made on first use and never deleted, so the observers that capture the pointer cannot
    // outlive it. Only this instance sets m_followsSession; a store constructed elsewhere keeps to
    // the file it was told to open.
    static ChatMessageStore* store = [] {
        auto* made = new ChatMessageStore();
        made->m_followsSession = true;
        auto& centre = platform::NotificationCenter::defaultCenter();
        centre.addObserver(made, kUserLoginStateChangeNotification,
                           [made](const platform::Notification&) { made->followSession(); });
        centre.addObserver(made, kUserInfoChangeNotification,
                           [made](const platform::Notification&) { made->followSession(); });
        made->followSession();
        return made;
    }();
    // A caller may arrive after the user changed but before the notification was handled. Checking
    // here switches the file first, so the caller does not work on the former owner's messages.
    if (store->m_followsSession && !(store->m_owner == OVRINChatOwnerzqv::current()))
        store->followSession();
    return *store;
}

ChatMessageStore::ChatMessageStore(QObject* parent) : QObject(parent), m_background(new QThreadPool(this)) {
    // With a single thread, background saves run in the order they were queued, so a later version
    // of a record overwrites an earlier one and not the reverse.
    m_background->setMaxThreadCount(1);
}

ChatMessageStore::~ChatMessageStore() { m_background->waitForDone(); }

void ChatMessageStore::followSession() {
    const OVRINChatOwnerzqv owner = OVRINChatOwnerzqv::current();
    // There is nothing to do when the owner is unchanged and its file is open, or when there was
    // no valid owner before and there is none now. A valid owner without an open file goes on and
    // is tried again.
    if (owner == m_owner && (isOpen() || !owner.isValid()))
        return;
    // Whoever hears of the change may ask for the store again: it gets the store as it stands.
    // A file that does not open would otherwise have each of them try again, without end.
    if (m_following)
        return;
    const QScopedValueRollback<bool> following(m_following, true);
    close();
    if (owner.isValid())
        openForOwner(owner);
    // Sent after a sign-out or a failed open as well, so a listener must not take it to mean that
    // a file is open.
    emit ownerChanged();
}

// The owner's folder name is part of the path, which gives owners with different folder names
// separate files.
QString ChatMessageStore::pathForOwner(const OVRINChatOwnerzqv& owner) {
    return QDir(platform::AppPaths::dataDir())
        .filePath(QStringLiteral("Documents/Chat/%1/%2").arg(owner.folderName(), QLatin1String(kFileName)));
}

bool ChatMessageStore::openForOwner(const OVRINChatOwnerzqv& owner) {
    close();
    if (!owner.isValid())
        return false;
    if (!openAtPath(pathForOwner(owner)))
        return false;
    // Set last, because openAtPath calls close, which clears it. After a failed open it stays
    // cleared, and that mismatch makes shared() try again at its next call.
    m_owner = owner;
    return true;
}

// Opens a file without tying it to an owner; m_owner stays cleared unless openForOwner sets it
// afterwards.
bool ChatMessageStore::openAtPath(const QString& path) {
    close();
    m_database = ChatDatabase::open(path);
    // A file that opens but cannot be prepared is given up again, so m_database stays set only
    // when the tables, columns and indexes are in place.
    if (!m_database || !prepare()) {
        m_database.reset();
        return false;
    }
    return true;
}

bool ChatMessageStore::prepare() {
    std::lock_guard guard(m_database->lock());
    // The order matters: CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so missing
    // columns are added next, and only then can the indexes name BG_chatId, BG_sendTime and
    // BG_seq.
    return m_database->execute(messageTableSql().create.constData()) && addMissingColumns(*m_database) &&
           m_database->execute(messageTableSql().indexes.constData());
}

void ChatMessageStore::close() {
    // Queued saves finish first, so records handed over for this owner are written to this owner's
    // file before it is let go.
    m_background->waitForDone();
    m_database.reset();
    m_owner = {};
}

QString ChatMessageStore::path() const { return m_database ? m_database->path() : QString(); }

// Returns the newest records first, with `before` itself excluded. For send times 10, 20 and 30,
// before = 30 and count = 1 give the record of 20; passing 20 next gives the one of 10.
QList<OVRINChatMessageDataModelzqv> ChatMessageStore::findWithChatId(qint64 chatId, double before, qint64 count) const {
    QList<OVRINChatMessageDataModelzqv> records;
    if (!m_database || count <= 0)
        return records;
    std::lock_guard guard(m_database->lock());
    const QByteArray sql = messageTableSql().select +
                           "WHERE BG_chatId = ? AND BG_sendTime < ? ORDER BY BG_sendTime DESC LIMIT ?";
    ChatStatement statement(m_database->handle(), sql.constData());
    statement.bind(1, chatId).bind(2, before).bind(3, count);
    // The reservation is capped, so a very large count does not claim memory for rows that may not
    // exist.
    records.reserve(int(qMin<qint64>(count, 1000)));
    while (statement.next())
        records.append(readStoredRow(statement).record);
    return records;
}

// Pages like the overload above but leaves out records whose sequence number is below lowestSeq. A
// NULL BG_seq, as in rows older than that column, fails the comparison and is left out too.
QList<OVRINChatMessageDataModelzqv> ChatMessageStore::findWithChatId(qint64 chatId, double before, qint64 count,
                                                                    qint64 lowestSeq) const {
    QList<OVRINChatMessageDataModelzqv> records;
    if (!m_database || count <= 0)
        return records;
    std::lock_guard guard(m_database->lock());
    const QByteArray sql = messageTableSql().select +
                           "WHERE BG_chatId = ? AND BG_sendTime < ? AND BG_seq >= ? ORDER BY BG_sendTime DESC LIMIT ?";
    ChatStatement statement(m_database->handle(), sql.constData());
    statement.bind(1, chatId).bind(2, before).bind(3, lowestSeq).bind(4, count);
    records.reserve(int(qMin<qint64>(count, 1000)));
    while (statement.next())
        records.append(readStoredRow(statement).record);
    return records;
}

std::optional<ChatMessageStore::SyncedSpan> ChatMessageStore::syncedSpan(qint64 chatId) const {
    if (!m_database || chatId == 0)
        return std::nullopt;
    std::lock_guard guard(m_database->lock());
    ChatStatement statement(m_database->handle(), "SELECT lowSeq, highSeq FROM OVRINChatSyncedSpanzqv WHERE chatId = ?");
    statement.bind(1, chatId);
    if (!statement.next())
        return std::nullopt;
    return SyncedSpan{statement.integer(0), statement.integer(1)};
}

// Replaces both bounds without merging them with the stored ones. high may be low - 1, which
// stands for an empty span: low 5 with high 4 is accepted, low 5 with high 3 is refused.
bool ChatMessageStore::setSyncedSpan(qint64 chatId, const SyncedSpan& span) {
    if (!m_database || chatId == 0 || span.low < 1 || span.high < span.low - 1)
        return false;
    std::lock_guard guard(m_database->lock());
    ChatStatement statement(m_database->handle(),
                            "INSERT INTO OVRINChatSyncedSpanzqv (chatId, lowSeq, highSeq) VALUES (?, ?, ?)"
                            " ON CONFLICT(chatId) DO UPDATE SET lowSeq = excluded.lowSeq, highSeq = excluded.highSeq");
    statement.bind(1, chatId).bind(2, span.low).bind(3, span.high);
    return statement.run();
}

// Finds the last number of the unbroken run that starts at seq, or seq - 1 when seq itself is not
// stored. With 5, 6, 7 and 9 stored, asking from 5 gives 7, and asking from 8 also gives 7, since
// the first row found is 9.
qint64 ChatMessageStore::storedRunFrom(qint64 chatId, qint64 seq) const {
    qint64 last = seq - 1;
    if (!m_database || seq < 1)
        return last;
    std::lock_guard guard(m_database->lock());
    // DISTINCT is needed because BG_seq is not unique: a number stored twice would fail the last +
    // 1 test and end the run too early.
    const QByteArray sql = QByteArray("SELECT DISTINCT BG_seq FROM ") + kTableName +
                           " WHERE BG_chatId = ? AND BG_seq >= ? ORDER BY BG_seq";
    ChatStatement statement(m_database->handle(), sql.constData());
    statement.bind(1, chatId).bind(2, seq);
    while (statement.next() && statement.integer(0) == last + 1)
        ++last;
    return last;
}

bool ChatMessageStore::saveOrUpdate(const QList<OVRINChatMessageDataModelzqv>& records) {
    if (!m_database)
        return false;
    std::lock_guard guard(m_database->lock());
    return writeStoredRecords(*m_database, records);
}

bool ChatMessageStore::saveOrUpdate(const OVRINChatMessageDataModelzqv& record) {
    return saveOrUpdate(QList<OVRINChatMessageDataModelzqv>{record});
}

void ChatMessageStore::saveOrUpdateInBackground(QList<OVRINChatMessageDataModelzqv> records,
                                                std::function<void(bool)> completion) {
    // The database is taken here, on the caller's side, and the job shares its ownership. The job
    // never touches the store's members, which the caller's thread may change meanwhile.
    std::shared_ptr<ChatDatabase> database = m_database;
    m_background->start([database, records = std::move(records), completion = std::move(completion)] {
        bool ok = false;
        if (database) {
            std::lock_guard guard(database->lock());
            ok = writeStoredRecords(*database, records);
        }
        if (!ok)
            platform::Log::warn(kStoreCategory, QStringLiteral("a background save of the messages failed"));
        // The completion is queued to the main thread and not run on the worker. It is also
        // called, with false, when no file was open.
        if (completion)
            platform::MainQueue::async([completion, ok] { completion(ok); });
    });
}

// Blocks until the queue is empty. Call it without holding the database's lock: a queued save
// needs that lock, and both sides would wait forever. Completions are only posted by then and may
// run later.
void ChatMessageStore::waitForBackgroundSaves() { m_background->waitForDone(); }

bool ChatMessageStore::removeWithId(const QString& id) {
    if (!m_database || id.isEmpty())
        return false;
    // A save still queued could otherwise write the record back after it was deleted.
    waitForBackgroundSaves();
    // DELETE also succeeds when no row matches, so the row is looked up first to report whether
    // there was one. rowWithId takes the lock itself, hence the call before the guard.
    const bool stored = rowWithId(id).has_value();
    std::lock_guard guard(m_database->lock());
    const QByteArray sql = QByteArray("DELETE FROM ") + kTableName + " WHERE BG_id = ?";
    ChatStatement statement(m_database->handle(), sql.constData());
    statement.bind(1, id);
    return statement.run() && stored;
}

bool ChatMessageStore::markChatRead(qint64 chatId) {
    if (!m_database || chatId == 0)
        return false;
    // Messages still queued have to be in the table before the update, or they would be written
    // afterwards with their old status.
    waitForBackgroundSaves();
    std::lock_guard guard(m_database->lock());
    // IS NOT also matches rows whose status is NULL, which <> would skip. Rows already marked are
    // not rewritten, and the result is true even when no row needed the change.
    const QByteArray sql = QByteArray("UPDATE ") + kTableName +
                           " SET BG_messageAckStatus = 'READ' WHERE BG_chatId = ? AND BG_messageAckStatus IS NOT 'READ'";
    ChatStatement statement(m_database->handle(), sql.constData());
    statement.bind(1, chatId);
    return statement.run();
}

std::optional<ChatMessageStore::StoredRow> ChatMessageStore::rowWithId(const QString& id) const {
    if (!m_database)
        return std::nullopt;
    std::lock_guard guard(m_database->lock());
    // BG_id is UNIQUE, so there is one row at the most.
    const QByteArray sql = messageTableSql().select + "WHERE BG_id = ?";
    ChatStatement statement(m_database->handle(), sql.constData());
    statement.bind(1, id);
    if (!statement.next())
        return std::nullopt;
    return readStoredRow(statement);
}

qint64 ChatMessageStore::messageCount() const {
    if (!m_database)
        return 0;
    std::lock_guard guard(m_database->lock());
    ChatStatement statement(m_database->handle(), "SELECT COUNT(*) FROM OVRINChatMessageDataModelzqv");
    return statement.next() ? statement.integer(0) : 0;
}

bool ChatMessageStore::savePending(const OVRINChatPendingMessagezqv& pending) {
    if (!m_database || pending.clientMsgId.isEmpty())
        return false;
    std::lock_guard guard(m_database->lock());
    // The whole message is kept as JSON in body; chatId and createdMs are columns only to filter
    // and sort by. A conflict leaves the createdMs column alone, so a message saved again keeps
    // its place in pendingMessages.
    ChatStatement statement(m_database->handle(),
                            "INSERT INTO OVRINChatPendingMessagezqv (clientMsgId, chatId, createdMs, body)"
                            " VALUES (?, ?, ?, ?) ON CONFLICT(clientMsgId) DO UPDATE SET"
                            " chatId = excluded.chatId, body = excluded.body");
    statement.bind(1, pending.clientMsgId)
        .bind(2, pending.conversation.chatId)
        .bind(3, pending.createdMs)
        .bind(4, platform::modelToJsonText(pending));
    return statement.run();
}

// The result tells whether the statement ran, not whether such a message was stored.
bool ChatMessageStore::removePending(const QString& clientMsgId) {
    if (!m_database)
        return false;
    std::lock_guard guard(m_database->lock());
    ChatStatement statement(m_database->handle(), "DELETE FROM OVRINChatPendingMessagezqv WHERE clientMsgId = ?");
    statement.bind(1, clientMsgId);
    return statement.run();
}

// Gives nothing both when the id is unknown and when the stored body cannot be read back as a
// message.
std::optional<OVRINChatPendingMessagezqv> ChatMessageStore::pending(const QString& clientMsgId) const {
    if (!m_database)
        return std::nullopt;
    std::lock_guard guard(m_database->lock());
    ChatStatement statement(m_database->handle(), "SELECT body FROM OVRINChatPendingMessagezqv WHERE clientMsgId = ?");
    statement.bind(1, clientMsgId);
    if (!statement.next())
        return std::nullopt;
    return platform::modelFromJsonText<OVRINChatPendingMessagezqv>(statement.text(0));
}

// A chatId of 0 asks for the pending messages of all conversations. They come oldest first, and
// rowid settles the order of those created in the same millisecond.
QList<OVRINChatPendingMessagezqv> ChatMessageStore::pendingMessages(qint64 chatId) const {
    QList<OVRINChatPendingMessagezqv> list;
    if (!m_database)
        return list;
    std::lock_guard guard(m_database->lock());
    ChatStatement statement(m_database->handle(),
                            chatId == 0 ? "SELECT body FROM OVRINChatPendingMessagezqv ORDER BY createdMs, rowid"
                                        : "SELECT body FROM OVRINChatPendingMessagezqv WHERE chatId = ?"
                                          " ORDER BY createdMs, rowid");
    if (chatId != 0)
        statement.bind(1, chatId);
    // A body that cannot be read back is passed over, so one such row does not hide the others; it
    // stays in the table.
    while (statement.next())
        if (auto pending = platform::modelFromJsonText<OVRINChatPendingMessagezqv>(statement.text(0)))
            list.append(std::move(*pending));
    return list;
}

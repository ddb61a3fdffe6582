/*
 * Keeps the live desk's data in SQLite: records and their columns, subscriptions, room tokens,
 * microphone applications, presence reports, likes, missions, chat messages and gift orders. The
 * constructor brings the tables up to date and then fills an empty record table with sample
 * broadcasts. Reads go through column tables that pair a column name with a struct field, so that
 * the SELECT list and the row reader cannot drift apart. Statuses are stored as text, and rows
 * whose text is unknown are filtered out of the record and microphone reads. Updates that must hit
 * a row check changes(), since an UPDATE that matches nothing still succeeds.
 */
#include "sandbox/desks/live/LiveStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QRandomGenerator>

namespace sandbox {
namespace {

// The order matters beyond reading: saveRecord() puts names() into its INSERT and binds the values
// by position. A column added here needs a migration step, a further placeholder and a value at
// the same position there.
const RecordColumns<LiveRecord> kLiveRecordColumns{
    {"id", &LiveRecord::id},
    {"column_id", &LiveRecord::columnId},
    {"title", &LiveRecord::title},
    {"subheading", &LiveRecord::subheading},
    {"cover_image", &LiveRecord::coverImage},
    {"live_time", &LiveRecord::liveTime},
    {"answer_time", &LiveRecord::answerTime},
    {"start_time", &LiveRecord::startTime},
    {"end_time", &LiveRecord::endTime},
    // Rows of a status or ban status the tables do not know are not read (see knownLive()).
    {"status", &LiveRecord::status, [](const QString& text) { return liveStatuses().of(text).value_or(LiveStatus::End); }},
    {"video_url", &LiveRecord::videoUrl},
    {"pageviews", &LiveRecord::pageviews},
    {"support_count", &LiveRecord::supportCount},
    {"repeatable_support_count", &LiveRecord::repeatableSupportCount},
    {"comment_count", &LiveRecord::commentCount},
    {"teacher_id", &LiveRecord::teacherId},
    {"live_teacher", &LiveRecord::liveTeacher},
    {"live_teacher_avatar", &LiveRecord::liveTeacherAvatar},
    {"ban_status", &LiveRecord::banStatus, [](const QString& text) { return banStatuses().of(text).value_or(BanStatus::Disable); }},
    {"category_list", &LiveRecord::categoryList, [](const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).array(); }},
    {"video_duration", &LiveRecord::videoDurationMs},
};

const RecordColumns<LiveMicRecord> kLiveMicColumns{
    {"id", &LiveMicRecord::id},
    {"room_id", &LiveMicRecord::roomId},
    {"user_id", &LiveMicRecord::userId},
    // Rows of a status the table does not know are not read (see knownMic()).
    {"status", &LiveMicRecord::status, [](const QString& text) { return micStatuses().of(text).value_or(MicStatus::Ended); }},
    {"muted", &LiveMicRecord::muted},
};

// The conditions that keep a row whose status text is none of the table's out of every
// read, instead of reading it as some status it is not.
QString knownLive() {
    // The leading space lets callers write "AND%2" in their queries. Both texts must be known, so
    // a record with a valid status and an unknown ban status is left out too.
    return QStringLiteral(" status IN (%1) AND ban_status IN (%2)").arg(liveStatuses().sqlList(), banStatuses().sqlList());
}
QString knownMic() { return QStringLiteral(" status IN (") + micStatuses().sqlList() + QLatin1Char(')'); }
// An application is open while it is waiting or on the microphone; the other three statuses are
// final.
QString openMic() {
    return QStringLiteral(" status IN (") + micStatuses().sqlList({MicStatus::Waiting, MicStatus::OnMic}) + QLatin1Char(')');
}

// A user's entry into or exit from a broadcast, as the client reported it.
struct LivePresence {
    // Text, as in the table: the report is kept the way it came, without being tied to a record.
    QString recordId;
    QString direction;
    // The client's own time. The time the server received the report is a separate column that is
    // not read here.
    QString time;
};

const RecordColumns<LivePresence> kPresenceColumns{
    {"record_id", &LivePresence::recordId},
    {"direction", &LivePresence::direction},
    {"time", &LivePresence::time},
};

// A message of a room's chat as stored.
struct StoredLiveMessage {
    qint64 id = 0;
    QString roomId;
    QString userId;
    QString nickname;
    QString content;
    QString type;
    qint64 timeMs = 0;
    QString level;
    bool masterFlag = false;
    // Empty when the message had no extra object; liveMessageFromRow() then leaves the key out.
    QString extra; // JSON
};

const RecordColumns<StoredLiveMessage> kLiveMessageColumns{
    {"id", &StoredLiveMessage::id},
    {"room_id", &StoredLiveMessage::roomId},
    {"user_id", &StoredLiveMessage::userId},
    {"nickname", &StoredLiveMessage::nickname},
    {"content", &StoredLiveMessage::content},
    {"message_type", &StoredLiveMessage::type},
    {"time_ms", &StoredLiveMessage::timeMs},
    {"level", &StoredLiveMessage::level},
    {"master_flag", &StoredLiveMessage::masterFlag},
    {"extra", &StoredLiveMessage::extra},
};

// A gift order as stored, with its number.
struct StoredGiftOrder {
    qint64 id = 0;
    qint64 accountId = 0;
    QString roomId;
    qint64 giftId = 0;
    qint64 giftCount = 0;
    // Kept as text from the order to the answer, so the amount is never rounded.
    QString amount;
    qint64 timeMs = 0;
};

const RecordColumns<StoredGiftOrder> kGiftOrderColumns{
    {"id", &StoredGiftOrder::id},
    {"account_id", &StoredGiftOrder::accountId},
    {"room_id", &StoredGiftOrder::roomId},
    {"gift_id", &StoredGiftOrder::giftId},
    {"gift_count", &StoredGiftOrder::giftCount},
    {"amount", &StoredGiftOrder::amount},
    {"time_ms", &StoredGiftOrder::timeMs},
};

// Only this hash is stored, 64 hex characters, so the tokens themselves cannot be read back from
// the database. Looking a token up means hashing it again the same way.
QString liveTokenHash(const QString& token) {
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QJsonArray liveCategories(std::initializer_list<std::pair<const char*, const char*>> symbols) {
    QJsonArray list;
    for (const auto& [code, desc] : symbols)
        list.append(QJsonObject{{QStringLiteral("symbolCode"), QLatin1String(code)},
                                {QStringLiteral("desc"), QLatin1String(desc)}});
    return list;
}

} // namespace

LiveStore::LiveStore(SandboxDatabase& database) : m_db(database) {
    // The steps build on one another: 5 extends the live_messages of step 4, 6 the
    // live_room_tokens of step 2 and 7 the live_records of step 1. Every added column is NOT NULL
    // with a default, which SQLite requires and which gives older rows a value. In step 3 the
    // entry in sqlite_sequence makes AUTOINCREMENT go on from 5000, so the first microphone
    // application gets id 5001. The room_id of step 6 starts at 0, meaning that the token has
    // entered no room yet.
    const bool ready = m_db.migrate(
        QStringLiteral("live"),
        {{1, "CREATE TABLE live_columns (id INTEGER PRIMARY KEY, title TEXT NOT NULL);"
             "CREATE TABLE live_records ("
             " id INTEGER PRIMARY KEY,"
             " column_id INTEGER NOT NULL REFERENCES live_columns(id),"
             " title TEXT NOT NULL DEFAULT '',"
             " subheading TEXT NOT NULL DEFAULT '',"
             " cover_image TEXT NOT NULL DEFAULT '',"
             " live_time INTEGER NOT NULL DEFAULT 0,"
             " answer_time INTEGER NOT NULL DEFAULT 0,"
             " start_time INTEGER NOT NULL DEFAULT 0,"
             " end_time INTEGER NOT NULL DEFAULT 0,"
             " status TEXT NOT NULL,"
             " video_url TEXT NOT NULL DEFAULT '',"
             " pageviews INTEGER NOT NULL DEFAULT 0,"
             " support_count INTEGER NOT NULL DEFAULT 0,"
             " repeatable_support_count INTEGER NOT NULL DEFAULT 0,"
             " comment_count INTEGER NOT NULL DEFAULT 0,"
             " teacher_id INTEGER NOT NULL,"
             " live_teacher TEXT NOT NULL DEFAULT '',"
             " live_teacher_avatar TEXT NOT NULL DEFAULT '',"
             " ban_status TEXT NOT NULL DEFAULT 'DISABLE',"
             " category_list TEXT NOT NULL DEFAULT '[]');"
             "CREATE INDEX live_records_status ON live_records (status, live_time);"
             "CREATE TABLE live_column_subscriptions ("
             " user_id TEXT NOT NULL, column_id INTEGER NOT NULL REFERENCES live_columns(id),"
             " PRIMARY KEY (user_id, column_id));"},
         {2, "CREATE TABLE live_room_tokens ("
             " token_hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, user_name TEXT NOT NULL,"
             " issued_ms INTEGER NOT NULL, expires_ms INTEGER NOT NULL);"
             "CREATE INDEX live_room_tokens_expiry ON live_room_tokens (expires_ms);"},
         {3, "CREATE TABLE live_mic_records ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " room_id INTEGER NOT NULL, user_id TEXT NOT NULL,"
             " status TEXT NOT NULL, muted INTEGER NOT NULL DEFAULT 0,"
             " created_ms INTEGER NOT NULL);"
             "CREATE INDEX live_mic_records_room ON live_mic_records (room_id, status);"
             "INSERT INTO sqlite_sequence (name, seq) VALUES ('live_mic_records', 5000);"},
         {4, "CREATE TABLE live_presence ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, record_id TEXT NOT NULL,"
             " direction TEXT NOT NULL, time TEXT NOT NULL, received_ms INTEGER NOT NULL);"
             "CREATE TABLE live_likes ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, record_id INTEGER NOT NULL,"
             " time_ms INTEGER NOT NULL);"
             "CREATE TABLE live_missions ("
             " user_id TEXT NOT NULL, mission TEXT NOT NULL, done_ms INTEGER NOT NULL,"
             " PRIMARY KEY (user_id, mission));"
             "CREATE TABLE live_house_masters (user_id TEXT PRIMARY KEY);"
             "CREATE TABLE live_messages ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, room_id TEXT NOT NULL, user_id TEXT NOT NULL,"
             " nickname TEXT NOT NULL DEFAULT '', content TEXT NOT NULL DEFAULT '',"
             " message_type TEXT NOT NULL, time_ms INTEGER NOT NULL);"
             "CREATE INDEX live_messages_room ON live_messages (room_id, id);"},
         {5, "ALTER TABLE live_messages ADD COLUMN level TEXT NOT NULL DEFAULT '-1';"
             "ALTER TABLE live_messages ADD COLUMN master_flag INTEGER NOT NULL DEFAULT 0;"
             "ALTER TABLE live_messages ADD COLUMN extra TEXT NOT NULL DEFAULT '';"
             "ALTER TABLE live_messages ADD COLUMN blocked INTEGER NOT NULL DEFAULT 0;"
             "CREATE TABLE live_gift_orders ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, account_id INTEGER NOT NULL,"
             " room_id TEXT NOT NULL, gift_id INTEGER NOT NULL, gift_count INTEGER NOT NULL,"
             " amount TEXT NOT NULL, time_ms INTEGER NOT NULL);"},
         // A room token serves the room it first entered, and nothing else.
         {6, "ALTER TABLE live_room_tokens ADD COLUMN room_id INTEGER NOT NULL DEFAULT 0;"
             "ALTER TABLE live_room_tokens ADD COLUMN guest INTEGER NOT NULL DEFAULT 0;"
             "CREATE INDEX live_room_tokens_user ON live_room_tokens (user_id);"},
         // The length of a past broadcast's recording, when it is known.
         {7, "ALTER TABLE live_records ADD COLUMN video_duration INTEGER NOT NULL DEFAULT 0;"}});
    if (!ready) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the live tables are not ready"));
        // Without its tables the store is not seeded; the object exists all the same, and its
        // queries have nothing to work on.
        return;
    }
    seed();
}

void LiveStore::seed() {
    // Any record at all, even a single one, keeps the samples out, so data from an earlier run is
    // not overwritten. A count that cannot be read stops the seeding as well.
    SqlStatement count = m_db.query(QStringLiteral("SELECT COUNT(*) FROM live_records"));
    if (!count.next() || count.integer(0) > 0)
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 kHour = 3600LL * 1000;
    constexpr qint64 kDay = 24 * kHour;
    // All samples go in through one transaction, and the first failure gives up the whole set. A
    // half-filled table would count as seeded on the next start and never be completed.
    const bool seeded = m_db.transaction([&] {
        // The columns go in before the records so that they keep these titles. saveRecord() also
        // inserts a record's column, but with OR IGNORE, which leaves an existing one as it is;
        // otherwise they would be called "Column 1" and so on.
        for (const auto& [id, title] : {std::pair{1, "Gold and the dollar"}, std::pair{2, "Oil desk"},
                                        std::pair{3, "Currencies at the open"}})
            if (!m_db.query(QStringLiteral("INSERT INTO live_columns (id, title) VALUES (?, ?)"), qint64(id),
                            QString::fromLatin1(title))
                     .run())
                return false;
        QList<LiveRecord> records;
        auto teacher = [](LiveRecord& record, qint64 id, const char* name, const char* avatar) {
            record.teacherId = id;
            record.liveTeacher = QString::fromLatin1(name);
            record.liveTeacherAvatar = QString::fromLatin1(avatar);
        };
        // The template for the rest: the other samples start as copies of this one and change only
        // what differs. A field set here and not set again below therefore shows up in all of
        // them.
        LiveRecord gold;
        gold.id = 1001;
        gold.columnId = 1;
        gold.title = QStringLiteral("Gold before the jobs report");
        gold.subheading = QStringLiteral("Levels to watch in XAUUSD");
        gold.coverImage = QStringLiteral("/images/live/cover-gold.png");
        // On air for an hour already, by the clock at the time of seeding.
        gold.liveTime = gold.startTime = now - kHour;
        gold.status = LiveStatus::Living;
        gold.pageviews = 1280;
        gold.repeatableSupportCount = 1234;
        gold.banStatus = BanStatus::Disable;
        gold.categoryList = liveCategories({{"XAUUSD", "Gold"}, {"EURUSD", "Euro / US Dollar"}});
        teacher(gold, 70001, "Ada Moreau", "/images/live/teacher-ada.png");
        records.append(gold);
        // Also on air, with the same times as the first, but with its ban status set to ENABLE, so
        // that both ban states occur among the running broadcasts.
        LiveRecord oil = gold;
        oil.id = 1002;
        oil.columnId = 2;
        oil.title = QStringLiteral("Crude after the inventory numbers");
        oil.subheading = QStringLiteral("WTI and Brent");
        oil.coverImage = QStringLiteral("/images/live/cover-oil.png");
        oil.pageviews = 640;
        oil.repeatableSupportCount = 87;
        oil.banStatus = BanStatus::Enable;
        oil.categoryList = liveCategories({{"USOIL", "US Crude Oil"}});
        teacher(oil, 70002, "Ben Okafor", "/images/live/teacher-ben.png");
        records.append(oil);
        // Three announced broadcasts, one for each column, with ids 1101 to 1103 and start times
        // one, two and three days ahead.
        for (int i = 0; i < 3; ++i) {
            LiveRecord notice = gold;
            notice.id = 1101 + i;
            notice.columnId = 1 + i;
            notice.title = QStringList{QStringLiteral("Fed week preview"), QStringLiteral("OPEC meeting live"),
                                       QStringLiteral("Yen at the crossroads")}[i];
            notice.coverImage = QStringList{QStringLiteral("/images/live/cover-gold.png"),
                                            QStringLiteral("/images/live/cover-oil.png"),
                                            QStringLiteral("/images/live/cover-fx.png")}[i];
            notice.liveTime = now + (i + 1) * kDay;
            // The copied start time is cleared, since an announced broadcast has not begun.
            notice.startTime = 0;
            notice.status = LiveStatus::Notice;
            notice.pageviews = 0;
            notice.repeatableSupportCount = 0;
            teacher(notice, 70001 + i, i == 0 ? "Ada Moreau" : i == 1 ? "Ben Okafor" : "Cleo Tanaka",
                    i == 0 ? "/images/live/teacher-ada.png"
                           : i == 1 ? "/images/live/teacher-ben.png" : "/images/live/teacher-cleo.png");
            records.append(notice);
        }
        // Past broadcasts, two pages and a bit of them.
        for (int i = 0; i < 45; ++i) {
            // Ids run from 1201 to 1245 while the dates go back a day at a time, so the lowest id
            // is the newest: i = 0 is "Market wrap #45" of yesterday and i = 44 is "#1" of 45 days
            // ago. The columns take turns through i % 3.
            LiveRecord past = gold;
            past.id = 1201 + i;
            past.columnId = 1 + i % 3;
            past.title = QStringLiteral("Market wrap #%1").arg(45 - i);
            past.coverImage = QStringList{QStringLiteral("/images/live/cover-gold.png"),
                                          QStringLiteral("/images/live/cover-oil.png"),
                                          QStringLiteral("/images/live/cover-fx.png")}[i % 3];
            past.liveTime = past.startTime = now - (i + 1) * kDay;
            // Each lasted 1 hour, 2 minutes and 5 seconds, which is 3,725,000 ms.
            past.endTime = past.startTime + kHour + 2 * 60 * 1000 + 5 * 1000;
            past.status = LiveStatus::End;
            past.videoUrl = QStringLiteral("/media/live/playback-%1.mp4").arg(past.id);
            past.pageviews = 300 + 17 * i;
            records.append(past);
        }
        // saveRecord() opens no transaction of its own, so its writes belong to the one around
        // this loop.
        for (const LiveRecord& record : std::as_const(records))
            if (!saveRecord(record))
                return false;
        return true;
    });
    if (!seeded)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the live records were not seeded"));
}

// The texts are what the database holds. Changing one makes the rows stored with the old text
// disappear from the reads, because knownLive() no longer lists it. The table is built on the
// first call, so it is ready for the column readers whenever they run.
const StatusTexts<LiveStatus>& liveStatuses() {
    static const StatusTexts<LiveStatus> table{
        {LiveStatus::Living, "LIVING"}, {LiveStatus::Notice, "NOTICE"}, {LiveStatus::End, "END"}};
    return table;
}

const StatusTexts<BanStatus>& banStatuses() {
    static const StatusTexts<BanStatus> table{{BanStatus::Enable, "ENABLE"}, {BanStatus::Disable, "DISABLE"}};
    return table;
}

// As with the live statuses, a changed text would hide the rows already stored under the old one,
// here through knownMic() and openMic().
const StatusTexts<MicStatus>& micStatuses() {
    static const StatusTexts<MicStatus> table{{MicStatus::Waiting, "WAITING"},
                                              {MicStatus::OnMic, "ON_MIC"},
                                              {MicStatus::Rejected, "REJECTED"},
                                              {MicStatus::Cancelled, "CANCELLED"},
                                              {MicStatus::Ended, "ENDED"}};
    return table;
}

// Empty for an unknown id and also for a row whose status or ban status is not in the tables.
// LiveRooms::login() relies on this to refuse rooms that do not exist.
std::optional<LiveRecord> LiveStore::record(qint64 id) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM live_records WHERE id = ? AND%2").arg(kLiveRecordColumns.names(), knownLive()), id),
                       kLiveRecordColumns.reader());
}

// Earliest first, unlike recordsPage(), which begins with the latest. The id settles the order of
// records with the same time.
QList<LiveRecord> LiveStore::records(LiveStatus status) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_records WHERE status = ? AND%2 ORDER BY live_time, id")
                                  .arg(kLiveRecordColumns.names(), knownLive()),
                              liveStatuses().text(status)),
                   kLiveRecordColumns.reader());
}

// Pages count from 1, and a lower number is taken as 1. With the 45 sample recordings and a page
// size of 20, page 2 skips 20 rows, reads 21, reports more and returns 20; page 3 skips 40, reads
// the last 5 and reports no more. The id in the sort order keeps records with equal times from
// moving between pages.
QList<LiveRecord> LiveStore::recordsPage(LiveStatus status, std::optional<qint64> columnId, int pageNo,
                                         int pageSize, bool* more) {
    // Widened to 64 bits before the multiplication, so a very high page number does not overflow
    // an int.
    const qint64 offset = qint64(std::max(pageNo, 1) - 1) * pageSize;
    // One row beyond the page tells whether another page exists.
    QList<LiveRecord> rows =
        columnId ? sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_records WHERE status = ? AND column_id = ? AND%2"
                                                     " ORDER BY live_time DESC, id DESC LIMIT ? OFFSET ?")
                                          .arg(kLiveRecordColumns.names(), knownLive()),
                                      liveStatuses().text(status), *columnId, qint64(pageSize + 1), offset),
                           kLiveRecordColumns.reader())
                 : sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_records WHERE status = ? AND%2"
                                                     " ORDER BY live_time DESC, id DESC LIMIT ? OFFSET ?")
                                          .arg(kLiveRecordColumns.names(), knownLive()),
                                      liveStatuses().text(status), qint64(pageSize + 1), offset),
                           kLiveRecordColumns.reader());
    // Must be worked out before the extra row is cut off below.
    if (more)
        *more = rows.size() > pageSize;
    if (rows.size() > pageSize)
        rows.resize(pageSize);
    return rows;
}

// Inserts or overwrites a record and returns it as read back from the table. An existing row is
// replaced as a whole, so the caller has to pass every field, not only the changed ones. The
// record comes by value because a new id may be filled in.
std::optional<LiveRecord> LiveStore::saveRecord(LiveRecord record) {
    if (record.id <= 0) {
        // An id of 0 or less asks for a new one, one above the highest in use: 1001 in an empty
        // table, 1246 after the samples.
        SqlStatement next = m_db.query(QStringLiteral("SELECT COALESCE(MAX(id), 1000) + 1 FROM live_records"));
        if (!next.next())
            return std::nullopt;
        record.id = next.integer(0);
    }
    // The column goes in first because the record refers to it. A column that exists keeps its
    // title; a missing one gets a made-up title such as "Column 9".
    const bool saved =
        m_db.query(QStringLiteral("INSERT OR IGNORE INTO live_columns (id, title) VALUES (?, ?)"), record.columnId,
                   QStringLiteral("Column %1").arg(record.columnId))
            .run()
        && m_db.query(QStringLiteral("INSERT OR REPLACE INTO live_records (%1) VALUES"
                                     " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(kLiveRecordColumns.names()),
                      record.id, record.columnId, record.title, record.subheading, record.coverImage, record.liveTime,
                      record.answerTime, record.startTime, record.endTime, liveStatuses().text(record.status), record.videoUrl,
                      record.pageviews, record.supportCount, record.repeatableSupportCount, record.commentCount,
                      record.teacherId, record.liveTeacher, record.liveTeacherAvatar, banStatuses().text(record.banStatus),
                      QString::fromUtf8(QJsonDocument(record.categoryList).toJson(QJsonDocument::Compact)),
                      record.videoDurationMs)
               .run();
    // The read applies knownLive() as well, so what comes back is what record() will give from now
    // on.
    return saved ? this->record(record.id) : std::nullopt;
}

// Returns false for an unknown id. Setting the status a record already has counts as a change in
// SQLite, so it returns true and sets the times of that status anew.
bool LiveStore::setStatus(qint64 id, LiveStatus status, qint64 nowMs) {
    const QString text = liveStatuses().text(status);
    // Going on air again starts a new run: the start time is now and the end time of an earlier
    // run is cleared.
    if (status == LiveStatus::Living)
        return m_db.query(QStringLiteral("UPDATE live_records SET status = ?, start_time = ?, end_time = 0 WHERE id = ?"),
                          text, nowMs, id)
                   .run()
               && m_db.changes() > 0;
    // The start time stays, so the length of the broadcast can still be worked out.
    if (status == LiveStatus::End)
        return m_db.query(QStringLiteral("UPDATE live_records SET status = ?, end_time = ? WHERE id = ?"), text,
                          nowMs, id)
                   .run()
               && m_db.changes() > 0;
    // What remains is the announced status, which leaves both times as they are.
    return m_db.query(QStringLiteral("UPDATE live_records SET status = ? WHERE id = ?"), text, id).run()
           && m_db.changes() > 0;
}

// The addition happens inside the UPDATE, so no count is read first and then written back stale.
bool LiveStore::addPageview(qint64 id) {
    return m_db.query(QStringLiteral("UPDATE live_records SET pageviews = pageviews + 1 WHERE id = ?"), id).run()
           && m_db.changes() > 0;
}

// Raises the counter and logs who liked, in one transaction so that the two agree. Nothing limits
// a user to one like: each call adds 1 and another row.
bool LiveStore::addRepeatableSupport(qint64 id, const QString& userId, qint64 nowMs) {
    return m_db.transaction([&] {
        // changes() is read before the INSERT, which would replace its value. An unknown record
        // stops the chain here, so no like is logged for it.
        return m_db.query(QStringLiteral("UPDATE live_records SET repeatable_support_count ="
                                         " repeatable_support_count + 1 WHERE id = ?"),
                          id)
                   .run()
               && m_db.changes() > 0
               && m_db.query(QStringLiteral("INSERT INTO live_likes (user_id, record_id, time_ms) VALUES (?, ?, ?)"),
                             userId, id, nowMs)
                      .run();
    });
}

bool LiveStore::subscribes(const QString& userId, qint64 columnId) {
    SqlStatement row = m_db.query(
        QStringLiteral("SELECT 1 FROM live_column_subscriptions WHERE user_id = ? AND column_id = ?"), userId, columnId);
    return row.next();
}

// Can be repeated: subscribing twice keeps one row through the primary key, and ending a
// subscription that does not exist succeeds. The result tells whether the statement ran, not
// whether anything changed.
bool LiveStore::setSubscription(const QString& userId, qint64 columnId, bool on) {
    return on ? m_db.query(QStringLiteral("INSERT OR IGNORE INTO live_column_subscriptions (user_id, column_id)"
                                          " VALUES (?, ?)"),
                           userId, columnId)
                    .run()
              : m_db.query(QStringLiteral("DELETE FROM live_column_subscriptions WHERE user_id = ? AND column_id = ?"),
                           userId, columnId)
                    .run();
}

// A failed query reads as 0 here, the same as a column without subscribers.
qint64 LiveStore::subscriberCount(qint64 columnId) {
    SqlStatement row =
        m_db.query(QStringLiteral("SELECT COUNT(*) FROM live_column_subscriptions WHERE column_id = ?"), columnId);
    return row.next() ? row.integer(0) : 0;
}

bool LiveStore::columnExists(qint64 columnId) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT 1 FROM live_columns WHERE id = ?"), columnId);
    return row.next();
}

// Returns the token in clear this one time, since the table keeps only its hash. An empty string
// means that nothing was stored and no token was issued. The token is bound to no room yet;
// roomTokenUser() does that at the first entry.
QString LiveStore::issueRoomToken(const QString& userId, const QString& userName, qint64 nowMs, bool guest) {
    QByteArray random(32, Qt::Uninitialized);
    // The buffer starts uninitialised and is filled as whole 32-bit numbers: 32 bytes are 8 of
    // them, so no byte is left out. A changed length must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    // The URL-safe alphabet without padding turns the 32 bytes into 43 characters that need no
    // escaping in an address.
    const QString token = QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const qint64 lifetime = guest ? kGuestTokenLifetimeMs : kTokenLifetimeMs;
    const bool stored = m_db.transaction([&] {
        // Expired tokens go first, so they take no place among the guests' tokens. The next step
        // keeps the newest kMaxGuestTokens - 1 and deletes the rest, which leaves room for the one
        // inserted last. If the limit were 3, the two newest would stay and the new one would make
        // three. SQLite allows OFFSET only after a LIMIT, and LIMIT -1 means no limit.
        return m_db.query(QStringLiteral("DELETE FROM live_room_tokens WHERE expires_ms <= ?"), nowMs).run()
               // The guests' tokens are bounded: the oldest gives way to a new one.
               && (!guest
                   || m_db.query(QStringLiteral("DELETE FROM live_room_tokens WHERE token_hash IN (SELECT token_hash"
                                                " FROM live_room_tokens WHERE guest = 1 ORDER BY issued_ms DESC, rowid DESC"
                                                " LIMIT -1 OFFSET ?)"),
                                 kMaxGuestTokens - 1)
                          .run())
               && m_db.query(QStringLiteral("INSERT INTO live_room_tokens"
                                            " (token_hash, user_id, user_name, issued_ms, expires_ms, guest)"
                                            " VALUES (?, ?, ?, ?, ?, ?)"),
                             liveTokenHash(token), userId, userName, nowMs, nowMs + lifetime, guest ? 1 : 0)
                      .run();
    });
    return stored ? token : QString();
}

// Tells whose token this is, provided it has not expired and belongs to this room. The token is
// not used up, so the same user can come back to the same room with it until it expires.
std::optional<QString> LiveStore::roomTokenUser(const QString& token, qint64 roomId, qint64 nowMs) {
    if (token.isEmpty())
        return std::nullopt;
    // One UPDATE both checks the token and binds it, so two rooms cannot claim it between a read
    // and a write. A fresh token has room 0 and takes on, say, room 1001. A later entry to 1001
    // matches again, while 1002 matches no row and changes() is 0.
    const QString hash = liveTokenHash(token);
    // The first room entered holds the token; another room refuses it.
    if (!m_db.query(QStringLiteral("UPDATE live_room_tokens SET room_id = ? WHERE token_hash = ? AND expires_ms > ?"
                                   " AND room_id IN (0, ?)"),
                    roomId, hash, nowMs, roomId)
             .run()
        || m_db.changes() == 0)
        return std::nullopt;
    // The hash is the primary key, so there is one row at most.
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT user_id FROM live_room_tokens WHERE token_hash = ?"), hash),
                       [](const SqlStatement& row) { return row.text(0); });
}

// Stops further logins with the user's tokens. Connections already in a room are not touched, as a
// token is checked only at login; LiveRooms::endUser() closes those. Succeeds when the user has no
// token.
bool LiveStore::endRoomTokensOf(const QString& userId) {
    return m_db.query(QStringLiteral("DELETE FROM live_room_tokens WHERE user_id = ?"), userId).run();
}

// Expired tokens stay in the table until the next one is issued, so they are left out by their
// time here.
qint64 LiveStore::guestTokenCount(qint64 nowMs) {
    SqlStatement row =
        m_db.query(QStringLiteral("SELECT COUNT(*) FROM live_room_tokens WHERE guest = 1 AND expires_ms > ?"), nowMs);
    return row.next() ? row.integer(0) : 0;
}

std::optional<LiveMicRecord> LiveStore::micRecord(qint64 id) {
    return sqlFirstRow(
        m_db.query(QStringLiteral("SELECT ") + kLiveMicColumns.names() + QStringLiteral(" FROM live_mic_records WHERE id = ? AND")
                       + knownMic(),
                   id),
        kLiveMicColumns.reader());
}

// Takes the newest should a user have several open applications in the room. Closed ones are never
// returned, so an empty result means the user is neither waiting nor on the microphone.
std::optional<LiveMicRecord> LiveStore::openMicRecord(qint64 roomId, const QString& userId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT ") + kLiveMicColumns.names() + QStringLiteral(" FROM live_mic_records"
                                                 " WHERE room_id = ? AND user_id = ? AND")
                                      + openMic() + QStringLiteral(" ORDER BY id DESC"),
                                  roomId, userId),
                       kLiveMicColumns.reader());
}

// Adds a waiting application without looking for an open one of the same user; openMicRecord()
// answers that question. The mute flag is not given and falls back to the table's default, not
// muted.
std::optional<LiveMicRecord> LiveStore::addMicRecord(qint64 roomId, const QString& userId) {
    if (!m_db.query(QStringLiteral("INSERT INTO live_mic_records (room_id, user_id, status, created_ms)"
                                   " VALUES (?, ?, ?, ?)"),
                    roomId, userId, micStatuses().text(MicStatus::Waiting), QDateTime::currentMSecsSinceEpoch())
             .run())
        return std::nullopt;
    // The id must be fetched before another insert on this database replaces it.
    return micRecord(m_db.lastInsertId());
}

// Any status may follow any other here, so the caller decides which step makes sense, as
// LiveRooms::endMicApplication() does. False means that the id is unknown or the statement failed.
bool LiveStore::setMicStatus(qint64 id, MicStatus status) {
    return m_db.query(QStringLiteral("UPDATE live_mic_records SET status = ? WHERE id = ?"), micStatuses().text(status), id)
               .run()
           && m_db.changes() > 0;
}

// Closes what is open in all rooms: WAITING becomes CANCELLED and ON_MIC becomes ENDED, the same
// outcome as when a single user leaves. The ELSE branch can only meet ON_MIC because openMic()
// lets no other status through. The three bound texts follow the order of the placeholders in the
// CASE. Succeeds when nothing was open.
bool LiveStore::endOpenMicRecords() {
    return m_db.query(QStringLiteral("UPDATE live_mic_records SET status = CASE status WHEN ? THEN ? ELSE ? END WHERE")
                          + openMic(),
                      micStatuses().text(MicStatus::Waiting), micStatuses().text(MicStatus::Cancelled),
                      micStatuses().text(MicStatus::Ended))
        .run();
}

bool LiveStore::setMicMuted(qint64 id, bool muted) {
    return m_db.query(QStringLiteral("UPDATE live_mic_records SET muted = ? WHERE id = ?"), muted, id).run()
           && m_db.changes() > 0;
}

// Counts only WAITING, so a viewer already on the microphone is not included.
qint64 LiveStore::waitingMicCount(qint64 roomId) {
    SqlStatement row = m_db.query(
        QStringLiteral("SELECT COUNT(*) FROM live_mic_records WHERE room_id = ? AND status = ?"), roomId,
        micStatuses().text(MicStatus::Waiting));
    return row.next() ? row.integer(0) : 0;
}

// The room's whole history in the order of application, closed ones included.
QList<LiveMicRecord> LiveStore::micRecords(qint64 roomId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT ") + kLiveMicColumns.names() + QStringLiteral(" FROM live_mic_records WHERE room_id = ? AND")
                                  + knownMic() + QStringLiteral(" ORDER BY id"),
                              roomId),
                   kLiveMicColumns.reader());
}

// Each report is a new row, repeated ones too. The record id, direction and time are stored as the
// client sent them, while nowMs is the server's own time.
bool LiveStore::addPresence(const QString& userId, const QString& recordId, const QString& direction,
                            const QString& time, qint64 nowMs) {
    return m_db.query(QStringLiteral("INSERT INTO live_presence (user_id, record_id, direction, time, received_ms)"
                                     " VALUES (?, ?, ?, ?, ?)"),
                      userId, recordId, direction, time, nowMs)
        .run();
}

// In the order the reports were stored, which need not be the order of the times the clients wrote
// in them.
QJsonArray LiveStore::presence(const QString& userId) {
    QJsonArray list;
    for (const LivePresence& entry :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_presence WHERE user_id = ? ORDER BY id").arg(kPresenceColumns.names()),
                            userId),
                 kPresenceColumns.reader()))
        list.append(QJsonObject{{QStringLiteral("recordId"), entry.recordId},
                                {QStringLiteral("direction"), entry.direction},
                                {QStringLiteral("time"), entry.time}});
    return list;
}

// True only the first time: the primary key on user and mission turns a repeat into an ignored
// insert, which changes no row. The caller can therefore tie a one-time reward to the result.
bool LiveStore::finishMission(const QString& userId, const QString& mission, qint64 nowMs) {
    return m_db.query(QStringLiteral("INSERT OR IGNORE INTO live_missions (user_id, mission, done_ms) VALUES (?, ?, ?)"),
                      userId, mission, nowMs)
               .run()
           && m_db.changes() > 0;
}

bool LiveStore::isHouseMaster(const QString& userId) {
    SqlStatement row = m_db.query(QStringLiteral("SELECT 1 FROM live_house_masters WHERE user_id = ?"), userId);
    return row.next();
}

// Can be repeated either way; true means the user now has the wanted state, even if nothing had to
// change.
bool LiveStore::setHouseMaster(const QString& userId, bool on) {
    return on ? m_db.query(QStringLiteral("INSERT OR IGNORE INTO live_house_masters (user_id) VALUES (?)"), userId).run()
              : m_db.query(QStringLiteral("DELETE FROM live_house_masters WHERE user_id = ?"), userId).run();
}

// Stores a message and returns it in the form the clients receive, built by the same code that
// serves the history. An empty object means that it was not stored. The level is bound in every
// case, so a missing one is stored as empty text and not as the table's default of '-1'.
QJsonObject LiveStore::addMessage(const LiveMessage& message, qint64 nowMs) {
    // Absent texts are kept empty (the columns take no NULL).
    const auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    const QString extra =
        message.extra.isEmpty() ? QString() : QString::fromUtf8(QJsonDocument(message.extra).toJson(QJsonDocument::Compact));
    if (!m_db.query(QStringLiteral("INSERT INTO live_messages (room_id, user_id, nickname, content, message_type, time_ms,"
                                   " level, master_flag, extra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    text(message.roomId), text(message.userId), text(message.nickname), text(message.content),
                    text(message.type), nowMs, text(message.level), qint64(message.masterFlag ? 1 : 0), text(extra))
             .run())
        return {};
    return messageById(m_db.lastInsertId()).value_or(QJsonObject{});
}

namespace {

QString liveMessagesSelect() { return QStringLiteral("SELECT %1 FROM live_messages").arg(kLiveMessageColumns.names()); }

// Turns a row into the message object. The id and the time go out as text, so a reader that keeps
// JSON numbers as doubles cannot round them.
QJsonObject liveMessageFromRow(const SqlStatement& row) {
    const StoredLiveMessage stored = kLiveMessageColumns.read(row);
    QJsonObject message{{QStringLiteral("id"), QString::number(stored.id)},
                        {QStringLiteral("roomId"), stored.roomId},
                        {QStringLiteral("userId"), stored.userId},
                        {QStringLiteral("nickname"), stored.nickname},
                        {QStringLiteral("content"), stored.content},
                        {QStringLiteral("messageType"), stored.type},
                        {QStringLiteral("time"), QString::number(stored.timeMs)},
                        {QStringLiteral("level"), stored.level},
                        {QStringLiteral("masterFlag"), stored.masterFlag},
                        {QStringLiteral("app"), QStringLiteral("ovrin")}};
    // Empty text does not parse, so a message stored without an extra gets no messageExtra key
    // instead of an empty object.
    const QJsonDocument extra = QJsonDocument::fromJson(stored.extra.toUtf8());
    if (extra.isObject())
        message.insert(QStringLiteral("messageExtra"), extra.object());
    return message;
}

} // namespace

// Finds blocked messages too; only lastMessages() leaves them out.
std::optional<QJsonObject> LiveStore::messageById(qint64 id) {
    return sqlFirstRow(m_db.query(liveMessagesSelect() + QStringLiteral(" WHERE id = ?"), id), liveMessageFromRow);
}

// Hides a message from the history but keeps its row, and returns it so the caller can tell which
// one was blocked. Blocking a message again also returns it; only an unknown id or a failed
// statement gives nothing.
std::optional<QJsonObject> LiveStore::blockMessage(qint64 id) {
    if (!m_db.query(QStringLiteral("UPDATE live_messages SET blocked = 1 WHERE id = ?"), id).run() || m_db.changes() == 0)
        return std::nullopt;
    return messageById(id);
}

// The newest messages are picked first and then turned round, because sorting upwards with a LIMIT
// would give the oldest of the room. With ids 11 to 15 and a length of 3 the query gives 15, 14,
// 13 and the list holds 13, 14, 15. Blocked messages do not count towards the length.
QJsonArray LiveStore::lastMessages(const QString& roomId, int length) {
    const QList<QJsonObject> newestFirst =
        sqlRows(m_db.query(liveMessagesSelect() + QStringLiteral(" WHERE room_id = ? AND blocked = 0 ORDER BY id DESC LIMIT ?"),
                           roomId, qint64(length)),
                liveMessageFromRow);
    QJsonArray list;
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it)
        list.append(*it);
    return list;
}

// Only records the order. No balance is touched here, and the time is the one given in the order
// rather than the time of the call.
bool LiveStore::addGiftOrder(const LiveGiftOrder& order) {
    return m_db
        .query(QStringLiteral("INSERT INTO live_gift_orders (user_id, account_id, room_id, gift_id, gift_count, amount,"
                              " time_ms) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               order.userId, order.accountId, order.roomId, order.giftId, order.giftCount, order.amount, order.timeMs)
        .run();
}

// The user's orders, oldest first. Unlike in the chat messages, ids and times go out as JSON
// numbers here, while the amount stays text.
QJsonArray LiveStore::giftOrders(const QString& userId) {
    QJsonArray list;
    for (const StoredGiftOrder& order :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM live_gift_orders WHERE user_id = ? ORDER BY id").arg(kGiftOrderColumns.names()),
                            userId),
                 kGiftOrderColumns.reader()))
        list.append(QJsonObject{{QStringLiteral("id"), order.id},
                                {QStringLiteral("accountId"), order.accountId},
                                {QStringLiteral("roomId"), order.roomId},
                                {QStringLiteral("giftId"), order.giftId},
                                {QStringLiteral("giftCount"), order.giftCount},
                                {QStringLiteral("amount"), order.amount},
                                {QStringLiteral("time"), order.timeMs}});
    return list;
}

} // namespace sandbox

/*
 * Keeps the chat in SQL tables: identities, conversations with their members, groups and messages.
 * The constructor brings the tables up to date and then seeds them, and the other methods rely on
 * both having run. A message passes through send() or sendSystem(), which check it, take the next
 * time and place in the conversation, store it in a transaction and return an outcome listing whom
 * to tell; passing those deliveries on is left to the caller. Reading methods turn rows into JSON
 * through shared column tables. Deleted messages stay as marked rows, and a hidden conversation
 * stays a membership.
 */
#include "sandbox/desks/chat/ChatStore.h"

#include "platform/core/Log.h"
#include "sandbox/desks/user/UserStore.h"
#include "sandbox/storage/RecordColumns.h"

#include <QDateTime>
#include <QJsonDocument>
#include <limits>

namespace sandbox {
namespace {

// These words are both the stored value of chats.type and what a sender may give as chatType, so
// changing one would leave existing rows unmatched.
const QString kChatPrivate = QStringLiteral("PRIVATE");
const QString kChatGroup = QStringLiteral("GROUP");
// A member sees of another person what the chat shows (nickname, photo); the person's name
// and phone are for staff accounts, which hold "PRIVATE_CHAT_USER_INFO".
const QStringList kMemberPermissions{QStringLiteral("SEARCH"), QStringLiteral("CREATE_GROUP_CHAT")};
// Permissions are stored as one text joined with commas and split at commas when read, so a code
// must not contain a comma itself.
const QStringList kStaffPermissions{QStringLiteral("SEARCH"), QStringLiteral("PRIVATE_CHAT_USER_INFO"),
                                    QStringLiteral("MODIFY_IM_USER_INFO"), QStringLiteral("SWITCH_IM_ACCOUNT"),
                                    QStringLiteral("CREATE_GROUP_CHAT")};

// In this and the tables below, the order of the entries is the order of the selected columns and
// of the reading. Queries take their column list from names(), which keeps the two in step when a
// field is added.
const RecordColumns<ChatIdentity> kIdentityColumns{
    {"im_user_id", &ChatIdentity::imUserId},
    {"user_id", &ChatIdentity::userId},
    {"nickname", &ChatIdentity::nickname},
    {"profile_photo", &ChatIdentity::profilePhoto},
    {"permissions", &ChatIdentity::permissions, [](const QString& text) { return text.split(u',', Qt::SkipEmptyParts); }},
};

// send() also reads a hand-written row with these columns in this order, so a change here must be
// made there too.
const RecordColumns<ChatStore::Chat> kChatColumns{
    {"chat_id", &ChatStore::Chat::chatId},
    {"type", &ChatStore::Chat::type},
    {"group_id", &ChatStore::Chat::groupId},
};

// A conversation in a member's list, pinned or not.
struct MemberChat {
    ChatStore::Chat chat;
    bool stickyTop = false;
};

// A conversation's hits of a history search: how many and the newest.
struct SearchHits {
    qint64 chatId = 0;
    qint64 count = 0;
    qint64 latestMs = 0;
};

// These entries are aggregates over the alias "m", so they fit a query that names messages "m" and
// groups by m.chat_id.
const RecordColumns<SearchHits> kSearchHitsColumns{
    {"m.chat_id", &SearchHits::chatId},
    {"COUNT(*)", &SearchHits::count},
    {"MAX(m.send_time_ms)", &SearchHits::latestMs},
};

// A member's conversation from its chat's columns (of the alias "c") and the member's
// "m.sticky_top" after them.
QString memberChatColumns() { return kChatColumns.namesOf(QStringLiteral("c")) + QStringLiteral(", m.sticky_top"); }
// The pin is the column right after the chat's own: with three chat columns it is read at index 3.
// Taking the index from size() keeps it right when a chat column is added.
MemberChat memberChat(const SqlStatement& row) {
    return MemberChat{kChatColumns.read(row), row.integer(kChatColumns.size()) != 0};
}

const RecordColumns<ChatStore::MemberSettings> kMemberSettingsColumns{
    {"mute", &ChatStore::MemberSettings::mute},
    {"sticky_top", &ChatStore::MemberSettings::stickyTop},
    {"remark", &ChatStore::MemberSettings::remark},
};

// A group's name and photo, as a conversation row shows them.
struct GroupFace {
    QString name;
    QString profilePhoto;
};

const RecordColumns<GroupFace> kGroupFaceColumns{
    {"name", &GroupFace::name},
    {"profile_photo", &GroupFace::profilePhoto},
};

// The newest message of a conversation, as its row sums it up.
struct LatestMessage {
    QString fileType;
    QString content;
    qint64 sendTimeMs = 0;
};

const RecordColumns<LatestMessage> kLatestMessageColumns{
    {"file_type", &LatestMessage::fileType},
    {"content", &LatestMessage::content},
    {"send_time_ms", &LatestMessage::sendTimeMs},
};

// Whether a member may speak in a group: the member's role and ban, and the group's.
struct GroupVoice {
    qint64 roleLevel = 0;
    bool banned = false;
    bool allBanned = false;
};

// The values come from two tables, so send() writes the prefixed names out by hand. Its SELECT
// must keep this order: role, the member's ban, the group's ban.
const RecordColumns<GroupVoice> kGroupVoiceColumns{
    {"role_level", &GroupVoice::roleLevel},
    {"banned", &GroupVoice::banned},
    {"all_banned", &GroupVoice::allBanned},
};

// Tells a NULL column from an empty text, which row.text() alone would not make clear.
// chatMessageJson leaves a key out on nullopt.
std::optional<QString> chatOptionalText(const SqlStatement& row, int at) {
    if (row.isNull(at))
        return std::nullopt;
    return row.text(at);
}

// A message as stored; the columns that may be NULL are left out of its answer when they are.
struct ChatMessage {
    qint64 id = 0;
    qint64 chatId = 0;
    qint64 groupId = 0;
    qint64 imUserIdFrom = 0;
    qint64 imUserIdTo = 0;
    QString userIdFrom;
    QString userIdTo;
    std::optional<QString> content;
    QString fileType;
    std::optional<QString> fileUrl;
    std::optional<QString> quoteMessage;
    std::optional<QString> extension;
    QString nickname;
    QString profilePhoto;
    // The sizes and the duration are REAL columns carried here as text; chatMessageJson turns them
    // into numbers, with 0 for what does not parse.
    QString imageWidth;
    QString imageHeight;
    QString audioDuration;
    qint64 sendTimeMs = 0;
    qint64 seq = 0;
    bool read = false;
    std::optional<QString> clientMsgId;
};

// A query whose rows go to chatMessageJson must select exactly this list, unprefixed and in this
// order.
const RecordColumns<ChatMessage> kMessageColumns{
    {"id", &ChatMessage::id},
    {"chat_id", &ChatMessage::chatId},
    {"group_id", &ChatMessage::groupId},
    {"im_user_id_from", &ChatMessage::imUserIdFrom},
    {"im_user_id_to", &ChatMessage::imUserIdTo},
    {"user_id_from", &ChatMessage::userIdFrom},
    {"user_id_to", &ChatMessage::userIdTo},
    {"content", &ChatMessage::content, chatOptionalText},
    {"file_type", &ChatMessage::fileType},
    {"file_url", &ChatMessage::fileUrl, chatOptionalText},
    {"quote_message", &ChatMessage::quoteMessage, chatOptionalText},
    {"extension", &ChatMessage::extension, chatOptionalText},
    {"nickname", &ChatMessage::nickname},
    {"profile_photo", &ChatMessage::profilePhoto},
    {"image_width", &ChatMessage::imageWidth},
    {"image_height", &ChatMessage::imageHeight},
    {"audio_duration", &ChatMessage::audioDuration},
    {"send_time_ms", &ChatMessage::sendTimeMs},
    {"seq", &ChatMessage::seq},
    {"read", &ChatMessage::read},
    {"client_msg_id", &ChatMessage::clientMsgId, chatOptionalText},
};

// Where the next message of a conversation goes: a send time strictly later than the
// conversation's newest, so that times order the history, and the next place. Read inside
// the transaction that stores the message.
struct NextPlace {
    qint64 sendTimeMs = 0;
    qint64 seq = 0;
};

// MAX over no rows is NULL, so COALESCE makes an empty conversation read as time 0 and place 0.
// Its first message then gets the current time and place 1.
const RecordColumns<NextPlace> kNextPlaceColumns{
    {"COALESCE(MAX(send_time_ms), 0)", &NextPlace::sendTimeMs},
    {"COALESCE(MAX(seq), 0)", &NextPlace::seq},
};

// Works around a clock that stands still or goes back: with the newest message at 1005, a call at
// 1000 gives 1006, and a call at 2000 gives 2000. The place grows by exactly one either way.
NextPlace nextPlaceIn(SandboxDatabase& db, qint64 chatId, qint64 nowMs) {
    // Deleted messages are counted on purpose. Without them the place of a deleted last message
    // would be given out again, and the unique index on chat and place would refuse the new row.
    const NextPlace latest =
        sqlFirstRow(db.query(QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ?").arg(kNextPlaceColumns.names()), chatId),
                    kNextPlaceColumns.reader())
            .value_or(NextPlace{});
    return NextPlace{qMax(nowMs, latest.sendTimeMs + 1), latest.seq + 1};
}

// A stored message as the app reads it.
QJsonObject chatMessageJson(const SqlStatement& row) {
    const ChatMessage m = kMessageColumns.read(row);
    // The message id goes out as text while the other ids are numbers. User ids are stored as text
    // and converted, so an empty one, as the receiver of a group message has, becomes 0.
    QJsonObject message{{QStringLiteral("id"), QString::number(m.id)},
                        {QStringLiteral("chatId"), m.chatId},
                        {QStringLiteral("groupId"), m.groupId},
                        {QStringLiteral("imUserIdFrom"), m.imUserIdFrom},
                        {QStringLiteral("imUserIdTo"), m.imUserIdTo},
                        {QStringLiteral("userIdFrom"), m.userIdFrom.toLongLong()},
                        {QStringLiteral("userIdTo"), m.userIdTo.toLongLong()},
                        {QStringLiteral("fileType"), m.fileType},
                        {QStringLiteral("imUserFromNickname"), m.nickname},
                        {QStringLiteral("imUserFromProfilePhoto"), m.profilePhoto},
                        {QStringLiteral("imageWidth"), m.imageWidth.toDouble()},
                        {QStringLiteral("imageHeight"), m.imageHeight.toDouble()},
                        {QStringLiteral("audioDuration"), m.audioDuration.toDouble()},
                        {QStringLiteral("sendTime"), double(m.sendTimeMs)},
                        {QStringLiteral("seq"), m.seq}};
    // An absent value leaves its key out instead of sending null or an empty text, so a reader
    // must test for the key.
    const auto optional = [&](const char* key, const std::optional<QString>& value) {
        if (value)
            message.insert(QLatin1String(key), *value);
    };
    optional("content", m.content);
    optional("fileUrl", m.fileUrl);
    optional("quoteMessage", m.quoteMessage);
    optional("extension", m.extension);
    optional("clientMsgId", m.clientMsgId);
    // The key appears once the message is read and is missing before that; there is no value for
    // unread.
    if (m.read)
        message.insert(QStringLiteral("messageAckStatus"), QStringLiteral("READ"));
    return message;
}

// Puts the smaller id first so that both directions give one key: (50000009, 50000002) and
// (50000002, 50000009) both become "50000002:50000009". With the UNIQUE column private_key this
// allows one conversation for a pair. Groups leave the column NULL, which SQLite does not count as
// a duplicate.
QString privateKey(qint64 a, qint64 b) {
    return QStringLiteral("%1:%2").arg(qMin(a, b)).arg(qMax(a, b));
}

// The summary of a message in a conversation row.
QString chatSummary(const QString& fileType, const QString& content) {
    if (fileType == QLatin1String("IMAGE"))
        return QStringLiteral("[Image]");
    if (fileType == QLatin1String("AUDIO"))
        return QStringLiteral("[Voice]");
    if (fileType == QLatin1String("VIDEO"))
        return QStringLiteral("[Video]");
    if (fileType == QLatin1String("FILE"))
        return QStringLiteral("[File]");
    return content;
}

} // namespace

// Empty both when the store was made without a user store and when that store does not know the
// user.
QString ChatStore::mobileOf(const QString& userId) {
    if (!m_users)
        return QString();
    const std::optional<UserStore::User> user = m_users->findById(userId);
    return user ? user->mobile : QString();
}

// The order matters: seeding writes to the tables that migrate() creates.
ChatStore::ChatStore(SandboxDatabase& database, UserStore* users) : m_db(database), m_users(users) {
    migrate();
    seed();
}

qint64 ChatStore::nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// Builds a "contains" pattern in which the user's own wildcards are plain characters: 50%_a
// becomes %50\%\_a%. The query must say ESCAPE '\' for this to work. Empty keywords give %%, which
// matches any text that is not NULL.
QString ChatStore::likePattern(const QString& keywords) {
    QString escaped = keywords;
    // The backslash has to go first. Done later, it would double the backslashes that the next two
    // replacements add.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

void ChatStore::migrate() {
    // Read before migrating, because afterwards the version no longer tells which steps were still
    // to run.
    const int versionBefore = m_db.version(QStringLiteral("chat"));
    // A step that has run on some database must stay as it is; changes go into a new step with the
    // next number. Writing to sqlite_sequence sets where the ids start, so the first identity is
    // 50000001 and the first conversation 70000001. The indexes on client ids are partial, so rows
    // without a client id do not collide. In step 5 the places are filled in before the unique
    // index is made, since the default 0 would repeat within a conversation: stored ids 90000001
    // and 90000004 of one conversation get places 1 and 2.
    const bool ready = m_db.migrate(
        QStringLiteral("chat"),
        {{1, "CREATE TABLE im_users ("
             " im_user_id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
             " nickname TEXT NOT NULL DEFAULT '', profile_photo TEXT NOT NULL DEFAULT '',"
             " permissions TEXT NOT NULL DEFAULT '', last_used_ms INTEGER NOT NULL DEFAULT 0,"
             " created_ms INTEGER NOT NULL);"
             // IM ids start at eight digits, above the users' ids.
             "INSERT INTO sqlite_sequence (name, seq) VALUES ('im_users', 50000000);"
             "CREATE INDEX im_users_by_user ON im_users (user_id, last_used_ms);"
             "CREATE TABLE chats ("
             " chat_id INTEGER PRIMARY KEY AUTOINCREMENT, type TEXT NOT NULL, group_id INTEGER NOT NULL DEFAULT 0,"
             " private_key TEXT UNIQUE, created_ms INTEGER NOT NULL);"
             "INSERT INTO sqlite_sequence (name, seq) VALUES ('chats', 70000000);"
             "CREATE TABLE chat_members ("
             " chat_id INTEGER NOT NULL REFERENCES chats(chat_id) ON DELETE CASCADE,"
             " im_user_id INTEGER NOT NULL REFERENCES im_users(im_user_id),"
             " unread_count INTEGER NOT NULL DEFAULT 0, mute INTEGER NOT NULL DEFAULT 0,"
             " sticky_top INTEGER NOT NULL DEFAULT 0, remark TEXT NOT NULL DEFAULT '',"
             " hidden INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (chat_id, im_user_id));"
             "CREATE INDEX chat_members_by_user ON chat_members (im_user_id);"
             "CREATE TABLE chat_groups ("
             " group_id INTEGER PRIMARY KEY AUTOINCREMENT, chat_id INTEGER NOT NULL, name TEXT NOT NULL,"
             " profile_photo TEXT NOT NULL DEFAULT '', auto_photo INTEGER NOT NULL DEFAULT 1,"
             " introduce TEXT NOT NULL DEFAULT '', all_banned INTEGER NOT NULL DEFAULT 0,"
             " owner_im_user_id INTEGER NOT NULL, created_ms INTEGER NOT NULL);"
             "INSERT INTO sqlite_sequence (name, seq) VALUES ('chat_groups', 80000000);"
             "CREATE TABLE group_members ("
             " record_id INTEGER PRIMARY KEY AUTOINCREMENT,"
             " group_id INTEGER NOT NULL REFERENCES chat_groups(group_id) ON DELETE CASCADE,"
             " im_user_id INTEGER NOT NULL, role_level INTEGER NOT NULL DEFAULT 3, banned INTEGER NOT NULL DEFAULT 0,"
             " only_receive_admin INTEGER NOT NULL DEFAULT 0, joined_ms INTEGER NOT NULL,"
             " UNIQUE (group_id, im_user_id));"
             "CREATE TABLE messages ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT, chat_id INTEGER NOT NULL, group_id INTEGER NOT NULL DEFAULT 0,"
             " im_user_id_from INTEGER NOT NULL, im_user_id_to INTEGER NOT NULL DEFAULT 0,"
             " user_id_from TEXT NOT NULL, user_id_to TEXT NOT NULL DEFAULT '',"
             " content TEXT, file_type TEXT NOT NULL, file_url TEXT, quote_message TEXT, extension TEXT,"
             " nickname TEXT NOT NULL DEFAULT '', profile_photo TEXT NOT NULL DEFAULT '',"
             " image_width REAL NOT NULL DEFAULT 0, image_height REAL NOT NULL DEFAULT 0,"
             " audio_duration REAL NOT NULL DEFAULT 0, send_time_ms INTEGER NOT NULL,"
             " read INTEGER NOT NULL DEFAULT 0, client_msg_id TEXT, deleted INTEGER NOT NULL DEFAULT 0);"
             "INSERT INTO sqlite_sequence (name, seq) VALUES ('messages', 90000000);"
             "CREATE INDEX messages_by_chat_time ON messages (chat_id, send_time_ms, id);"
             "CREATE UNIQUE INDEX messages_by_client ON messages (im_user_id_from, client_msg_id)"
             " WHERE client_msg_id IS NOT NULL;"
             "CREATE TABLE chat_categories ("
             " chat_category_id INTEGER PRIMARY KEY AUTOINCREMENT, im_user_id INTEGER NOT NULL,"
             " name TEXT NOT NULL, sort INTEGER NOT NULL DEFAULT 0);"
             "CREATE TABLE chat_category_chats ("
             " chat_category_id INTEGER NOT NULL REFERENCES chat_categories(chat_category_id) ON DELETE CASCADE,"
             " chat_id INTEGER NOT NULL, PRIMARY KEY (chat_category_id, chat_id));"
             "CREATE TABLE batch_records ("
             " batch_send_record_id INTEGER PRIMARY KEY AUTOINCREMENT, im_user_id INTEGER NOT NULL,"
             " chat_category_id TEXT NOT NULL DEFAULT '', receive_count INTEGER NOT NULL,"
             " receive_names TEXT NOT NULL DEFAULT '', message TEXT NOT NULL, created_ms INTEGER NOT NULL);"
             "CREATE TABLE batch_record_chats ("
             " batch_send_record_id INTEGER NOT NULL REFERENCES batch_records(batch_send_record_id) ON DELETE CASCADE,"
             " chat_id INTEGER NOT NULL, PRIMARY KEY (batch_send_record_id, chat_id));"},
         // Identities made as members before no longer see other people's phones.
         {2, "UPDATE im_users SET permissions = 'SEARCH,CREATE_GROUP_CHAT'"
             " WHERE permissions = 'SEARCH,PRIVATE_CHAT_USER_INFO,CREATE_GROUP_CHAT';"},
         // A group send carries the sender's client id: one record per sender and client id.
         {3, "ALTER TABLE batch_records ADD COLUMN client_msg_id TEXT;"
             "CREATE UNIQUE INDEX batch_records_by_client ON batch_records (im_user_id, client_msg_id)"
             " WHERE client_msg_id IS NOT NULL;"},
         // A message names the upload it carries by its name, as its sender's check found it.
         {4, "ALTER TABLE messages ADD COLUMN upload_name TEXT;"
             "CREATE INDEX messages_by_upload ON messages (upload_name) WHERE upload_name IS NOT NULL;"},
         // Each message has its place in its conversation, from 1 on, in the order it was
         // stored: what a client asks for after the last place it was given (a deleted
         // message keeps its place).
         {5, "ALTER TABLE messages ADD COLUMN seq INTEGER NOT NULL DEFAULT 0;"
             "UPDATE messages SET seq = (SELECT COUNT(*) FROM messages AS earlier"
             " WHERE earlier.chat_id = messages.chat_id AND earlier.id <= messages.id);"
             "CREATE UNIQUE INDEX messages_by_chat_seq ON messages (chat_id, seq);"}});
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the chat tables are not ready: %1").arg(m_db.lastError()));
    // The column upload_name arrives with step 4, so a database from before it has its older
    // messages filled in once. On a new database this also runs, but finds no messages.
    if (ready && versionBefore < 4)
        nameSentUploads();
}

void ChatStore::nameSentUploads() {
    // Messages stored before their upload was named: an upload their sender owned, by its
    // address's end, is theirs to carry. The files' owners are the upload folder's table.
    const bool uploadsKept = sqlFirstRow(m_db.query("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'uploads'"),
                                         [](const SqlStatement&) { return true; })
                                 .value_or(false);
    if (!uploadsKept)
        return;
    // The text "/uploads/" has 9 characters, hence the 9: for an upload "a.png" the last 5 + 9 =
    // 14 characters of the address are compared with "/uploads/a.png". Comparing the end and the
    // owner keeps a message from claiming another user's upload. Without a match the subquery
    // gives NULL and the message stays unnamed.
    if (!m_db.execute(QStringLiteral(
            "UPDATE messages SET upload_name = (SELECT u.name FROM uploads u WHERE u.user_id = messages.user_id_from"
            " AND substr(messages.file_url, -length(u.name) - 9) = '/uploads/' || u.name)"
            " WHERE upload_name IS NULL AND file_url LIKE '%/uploads/%'")))
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("the uploads of earlier messages could not be named: %1").arg(m_db.lastError()));
}

// ---- identities -------------------------------------------------------------------------

ChatIdentity ChatStore::makeIdentity(const QString& userId, const QString& nickname, const QStringList& permissions,
                                     qint64 lastUsedMs) {
    (void)m_db.query("INSERT INTO im_users (user_id, nickname, permissions, last_used_ms, created_ms)"
                     " VALUES (?, ?, ?, ?, ?)",
                     userId, nickname, permissions.join(u','), lastUsedMs, nowMs())
        .run();
    // The new id has to be taken before another insert runs on this connection. The photo is empty
    // here just as the column's default is, so the result equals the stored row without reading it
    // back.
    return ChatIdentity{m_db.lastInsertId(), userId, nickname, QString(), permissions};
}

// With a last use of 0 the new identity sorts behind those that have been used, so adding one does
// not change which is current. No welcome is sent on this path; currentIdentity does that for the
// identity it makes itself.
ChatIdentity ChatStore::addIdentity(const QString& userId, const QString& nickname, const QStringList& permissions) {
    return makeIdentity(userId, nickname, permissions, 0);
}

std::optional<ChatIdentity> ChatStore::identity(qint64 imUserId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM im_users WHERE im_user_id = ?").arg(kIdentityColumns.names()),
                                  imUserId),
                       kIdentityColumns.reader());
}

// Sorted by id, oldest first. welcome() depends on this when it takes the first support identity
// as the sender.
QList<ChatIdentity> ChatStore::identitiesOf(const QString& userId) {
    return sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM im_users WHERE user_id = ? ORDER BY im_user_id")
                                  .arg(kIdentityColumns.names()),
                              userId),
                   kIdentityColumns.reader());
}

// The check behind switching and editing an identity. An empty user or an id of 0 stands for "none
// given" and is refused without a query; an unknown id gives the same false as another user's.
bool ChatStore::owns(const QString& userId, qint64 imUserId) {
    if (userId.isEmpty() || imUserId == 0)
        return false;
    const std::optional<ChatIdentity> found = identity(imUserId);
    return found && found->userId == userId;
}

// The current identity is the one with the newest last_used_ms, and the lower id wins a tie. A
// user who has none gets one here, so this reading method can write: the first call creates the
// identity, joins it to the lounge and sends the greeting.
ChatIdentity ChatStore::currentIdentity(const QString& userId) {
    const std::optional<ChatIdentity> current = sqlFirstRow(
        m_db.query(QStringLiteral("SELECT %1 FROM im_users WHERE user_id = ? ORDER BY last_used_ms DESC, im_user_id LIMIT 1")
                       .arg(kIdentityColumns.names()),
                   userId),
        kIdentityColumns.reader());
    if (current)
        return *current;
    QString nickname;
    if (m_users)
        if (const auto user = m_users->findById(userId))
            nickname = user->nickname;
    // Takes the last four characters of the user id: user 9000002 would become "Trader 0002". A
    // shorter id is used whole.
    if (nickname.isEmpty())
        nickname = QStringLiteral("Trader %1").arg(userId.right(4));
    ChatIdentity made;
    // The identity and its welcome share one transaction, so a user is not left with an identity
    // that later calls find and therefore do not welcome. welcome() calls send(), which opens a
    // transaction of its own, so this depends on transactions being able to nest.
    m_db.transaction([&] {
        made = makeIdentity(userId, nickname, kMemberPermissions, nowMs());
        welcome(made);
        return true;
    });
    return made;
}

// Switching is nothing more than stamping the identity as just used, since currentIdentity picks
// the newest stamp. No separate "selected" flag has to be kept in step.
ChatOutcome ChatStore::switchIdentity(const QString& userId, qint64 imUserId) {
    if (!owns(userId, imUserId))
        return ChatOutcome::refusal(kForbidden, QStringLiteral("That IM account is not yours"));
    (void)m_db.query("UPDATE im_users SET last_used_ms = ? WHERE im_user_id = ?", nowMs(), imUserId).run();
    // owns() has just found this row, so the optional holds a value. The unread count is that of
    // the identity switched to.
    return ChatOutcome::success(identityJson(*identity(imUserId), unreadTotal(imUserId)));
}

// Changes just what the object names; a missing key leaves its column alone. Messages already sent
// keep the old nickname and photo, because send() copies both into the message row.
ChatOutcome ChatStore::updateIdentity(const QString& userId, qint64 imUserId, const QJsonObject& changes) {
    if (!owns(userId, imUserId))
        return ChatOutcome::refusal(kForbidden, QStringLiteral("That IM account is not yours"));
    if (changes.contains(QStringLiteral("nickname"))) {
        const QString nickname = changes.value(QStringLiteral("nickname")).toString().trimmed();
        // The length is measured after trimming and in UTF-16 units, so a character outside the
        // basic plane, such as most emoji, counts as two. A refusal here returns before the photo
        // is touched.
        if (nickname.isEmpty() || nickname.size() > 32)
            return ChatOutcome::refusal(kBadRequest, QStringLiteral("A nickname has 1 to 32 characters"));
        (void)m_db.query("UPDATE im_users SET nickname = ? WHERE im_user_id = ?", nickname, imUserId).run();
    }
    if (changes.contains(QStringLiteral("profilePhoto")))
        (void)m_db.query("UPDATE im_users SET profile_photo = ? WHERE im_user_id = ?",
                         changes.value(QStringLiteral("profilePhoto")).toString(), imUserId)
            .run();
    return ChatOutcome::success();
}

QJsonObject ChatStore::identityJson(const ChatIdentity& identity, qint64 unreadCount) {
    QJsonArray permissions;
    // A permission has no display name of its own, so its code serves as both.
    for (const QString& code : identity.permissions)
        permissions.append(QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("name"), code}});
    return QJsonObject{{QStringLiteral("imUserId"), identity.imUserId},
                       {QStringLiteral("userId"), identity.userId.toLongLong()},
                       {QStringLiteral("unreadCount"), unreadCount},
                       {QStringLiteral("nickname"), identity.nickname},
                       {QStringLiteral("profilePhoto"), identity.profilePhoto},
                       {QStringLiteral("imUserPermissionList"), permissions}};
}

// Hidden conversations are left out of the sum, in line with the list, which does not show them.
// SUM over no rows is NULL, and COALESCE turns it into 0.
qint64 ChatStore::unreadTotal(qint64 imUserId) {
    return sqlFirstRow(m_db.query("SELECT COALESCE(SUM(unread_count), 0) FROM chat_members WHERE im_user_id = ? AND hidden = 0",
                                  imUserId),
                       [](const SqlStatement& row) { return row.integer(0); })
        .value_or(0);
}

// ---- seeds --------------------------------------------------------------------------------

void ChatStore::seed() {
    // The support identity marks a seeded database. It is written in the same transaction as
    // everything below, so finding it means that the rest was stored too, and a second start adds
    // nothing.
    if (!identitiesOf(kSupportUserId).isEmpty())
        return;
    m_db.transaction([&] {
        // A last use of 1 places the seeded identities ahead of any made by addIdentity with 0 and
        // behind any that was really used.
        const ChatIdentity support = makeIdentity(kSupportUserId, QStringLiteral("Ovrin Support"), kStaffPermissions, 1);
        const ChatIdentity mia = makeIdentity(QStringLiteral("9000002"), QStringLiteral("Mia Chen"), kMemberPermissions, 1);
        const ChatIdentity leo = makeIdentity(QStringLiteral("9000003"), QStringLiteral("Leo Park"), kMemberPermissions, 1);
        const ChatIdentity sara = makeIdentity(QStringLiteral("9000004"), QStringLiteral("Sara Costa"), kMemberPermissions, 1);
        const qint64 now = nowMs();
        (void)m_db.query("INSERT INTO chats (type, created_ms) VALUES ('GROUP', ?)", now).run();
        // The conversation and the group refer to each other, so one of them has to exist first:
        // the conversation is stored with group 0, the group is stored with this id, and then the
        // conversation is given the group's id. Each id is read before the next insert replaces
        // it.
        const qint64 chatId = m_db.lastInsertId();
        (void)m_db.query("INSERT INTO chat_groups (chat_id, name, introduce, owner_im_user_id, created_ms) VALUES (?, ?, ?, ?, ?)",
                         chatId, kLoungeName, QStringLiteral("Markets, ideas and questions: everyone is welcome."),
                         support.imUserId, now)
            .run();
        const qint64 groupId = m_db.lastInsertId();
        (void)m_db.query("UPDATE chats SET group_id = ? WHERE chat_id = ?", groupId, chatId).run();
        // The first of the list below is the support identity, which becomes owner with role 1;
        // the others follow as plain members with role 3.
        int role = 1;
        // A group member needs a row in both tables: chat_members carries the conversation's
        // state, such as unread count and pin, and group_members the role and ban. With the first
        // row missing, send() would refuse the lines below.
        for (const ChatIdentity& member : {support, mia, leo, sara}) {
            (void)m_db.query("INSERT INTO chat_members (chat_id, im_user_id) VALUES (?, ?)", chatId, member.imUserId).run();
            (void)m_db.query("INSERT INTO group_members (group_id, im_user_id, role_level, joined_ms) VALUES (?, ?, ?, ?)",
                             groupId, member.imUserId, role, now)
                .run();
            role = 3;
        }
        sendSystem(chatId, groupId, support.imUserId, QStringLiteral("GROUP_CREATED"),
                   QJsonObject{{QStringLiteral("creatorNickname"), support.nickname}, {QStringLiteral("groupName"), kLoungeName}});
        const QList<QPair<ChatIdentity, QString>> talk{
            {mia, QStringLiteral("Morning all! Gold is testing resistance again.")},
            {leo, QStringLiteral("Watching EURUSD into the data release this afternoon.")},
            {sara, QStringLiteral("Remember your stops, everyone [emo&3;]")}};
        // The lines go through send() instead of a direct insert, so they get unread counts,
        // places and rising times as ordinary messages do. Even when all are stored within one
        // millisecond, their times differ by at least 1. The deliveries in the outcomes are
        // dropped.
        for (const auto& line : talk) {
            Outgoing said;
            said.imUserIdFrom = line.first.imUserId;
            said.chatType = kChatGroup;
            said.chatId = chatId;
            said.fileType = QStringLiteral("TEXT");
            said.content = line.second;
            send(said);
        }
        return true;
    });
}

// Expects the identity to be stored already, since send() looks the receiver up. The lounge is
// found by its name, the lowest group id first, so once the group is renamed new identities no
// longer join it.
void ChatStore::welcome(const ChatIdentity& identity) {
    const std::optional<qint64> lounge = sqlFirstRow(m_db.query("SELECT group_id FROM chat_groups WHERE name = ? ORDER BY group_id LIMIT 1", kLoungeName),
                                                     [](const SqlStatement& row) { return row.integer(0); });
    if (lounge) {
        // The inserts ignore rows that exist, so a member who is already in the lounge keeps the
        // role, settings and unread count. Joining this way stores no notice in the conversation.
        const qint64 chatId = sqlFirstRow(m_db.query("SELECT chat_id FROM chat_groups WHERE group_id = ?", *lounge),
                                          [](const SqlStatement& row) { return row.integer(0); })
                                  .value_or(0);
        (void)m_db.query("INSERT OR IGNORE INTO chat_members (chat_id, im_user_id) VALUES (?, ?)", chatId, identity.imUserId).run();
        (void)m_db.query("INSERT OR IGNORE INTO group_members (group_id, im_user_id, role_level, joined_ms) VALUES (?, ?, 3, ?)",
                         *lounge, identity.imUserId, nowMs())
            .run();
    }
    const QList<ChatIdentity> support = identitiesOf(kSupportUserId);
    // Without a support identity there is nobody to greet from; the lounge membership above still
    // stands.
    if (support.isEmpty())
        return;
    // No chatId is given, so send() makes the private conversation with this first message and
    // counts it as unread for the new identity.
    Outgoing hello;
    hello.imUserIdFrom = support.first().imUserId;
    hello.chatType = kChatPrivate;
    hello.imUserIdTo = identity.imUserId;
    hello.userIdTo = identity.userId;
    hello.fileType = QStringLiteral("TEXT");
    hello.content = QStringLiteral("Welcome to Ovrin chat, %1! Ask us anything here.").arg(identity.nickname);
    send(hello);
}

// ---- conversations -------------------------------------------------------------------------

std::optional<ChatStore::Chat> ChatStore::chat(qint64 chatId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM chats WHERE chat_id = ?").arg(kChatColumns.names()), chatId),
                       kChatColumns.reader());
}

// A conversation the member has hidden still counts, because hiding keeps the row.
bool ChatStore::isMember(qint64 chatId, qint64 imUserId) {
    return sqlFirstRow(m_db.query("SELECT 1 FROM chat_members WHERE chat_id = ? AND im_user_id = ?", chatId, imUserId),
                       [](const SqlStatement&) { return true; })
        .value_or(false);
}

// A user may see an upload when one of the user's identities belongs to a conversation with a
// message that names it. Hidden conversations count, deleted messages do not. The match is on
// upload_name, which send() fills from the caller's value, and not on the address in the message.
bool ChatStore::seesUpload(const QString& userId, const QString& fileName) {
    if (fileName.isEmpty())
        return false;
    return sqlFirstRow(m_db.query("SELECT 1 FROM messages m"
                                  " JOIN chat_members c ON c.chat_id = m.chat_id"
                                  " JOIN im_users u ON u.im_user_id = c.im_user_id"
                                  " WHERE u.user_id = ? AND m.upload_name = ? AND m.deleted = 0 LIMIT 1",
                                  userId, fileName),
                       [](const SqlStatement&) { return true; })
        .value_or(false);
}

// Includes members who have hidden the conversation, so a message or read notice reaches them as
// well.
QList<qint64> ChatStore::members(qint64 chatId) {
    return sqlRows(m_db.query("SELECT im_user_id FROM chat_members WHERE chat_id = ? ORDER BY im_user_id", chatId),
                   [](const SqlStatement& row) { return row.integer(0); });
}

// Looks without creating, which suits a search: asking about a person must not open a conversation
// with them.
std::optional<ChatStore::Chat> ChatStore::findPrivateChat(qint64 imUserA, qint64 imUserB) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM chats WHERE private_key = ?").arg(kChatColumns.names()),
                                  privateKey(imUserA, imUserB)),
                       kChatColumns.reader());
}

// Finds or creates. The order of the two ids does not matter, thanks to privateKey().
ChatStore::Chat ChatStore::privateChat(qint64 imUserA, qint64 imUserB) {
    if (const auto found = findPrivateChat(imUserA, imUserB))
        return *found;
    Chat made;
    m_db.transaction([&] {
        (void)m_db.query("INSERT INTO chats (type, private_key, created_ms) VALUES ('PRIVATE', ?, ?)",
                         privateKey(imUserA, imUserB), nowMs())
            .run();
        // The id is taken before the member rows are inserted, and those rows use it from here on.
        made = Chat{m_db.lastInsertId(), kChatPrivate, 0};
        (void)m_db.query("INSERT INTO chat_members (chat_id, im_user_id) VALUES (?, ?)", made.chatId, imUserA).run();
        // A conversation with oneself gets one member row; a second would break the primary key of
        // conversation and identity.
        if (imUserB != imUserA)
            (void)m_db.query("INSERT INTO chat_members (chat_id, im_user_id) VALUES (?, ?)", made.chatId, imUserB).run();
        return true;
    });
    return made;
}

// Describes the conversation as one member sees it, so the same conversation gives different rows
// to its two sides: name, photo, mute and unread count depend on the viewer. For somebody who is
// not a member it falls back to default settings and an unread count of 0.
QJsonObject ChatStore::conversationJson(const Chat& chat, qint64 viewerImUserId) {
    QJsonObject row{{QStringLiteral("chatId"), chat.chatId}, {QStringLiteral("type"), chat.type},
                    {QStringLiteral("groupId"), chat.groupId}};
    const MemberSettings settings = memberSettings(chat.chatId, viewerImUserId);
    row.insert(QStringLiteral("mute"), settings.mute);
    row.insert(QStringLiteral("unreadCount"),
               sqlFirstRow(m_db.query("SELECT unread_count FROM chat_members WHERE chat_id = ? AND im_user_id = ?",
                                      chat.chatId, viewerImUserId),
                           [](const SqlStatement& r) { return r.integer(0); })
                   .value_or(0));
    if (chat.type == kChatGroup) {
        // When the group's row is gone, the name and photo are simply missing from the answer.
        if (const std::optional<GroupFace> face = sqlFirstRow(
                m_db.query(QStringLiteral("SELECT %1 FROM chat_groups WHERE group_id = ?").arg(kGroupFaceColumns.names()),
                           chat.groupId),
                kGroupFaceColumns.reader())) {
            row.insert(QStringLiteral("name"), face->name);
            row.insert(QStringLiteral("profilePhoto"), face->profilePhoto);
        }
    } else {
        // Starts as the viewer and is replaced by the other member, if there is one. In a
        // conversation with oneself it stays the viewer, who then appears as the party.
        qint64 other = viewerImUserId;
        for (qint64 member : members(chat.chatId))
            if (member != viewerImUserId)
                other = member;
        if (const auto party = identity(other)) {
            row.insert(QStringLiteral("imUserIdTo"), party->imUserId);
            row.insert(QStringLiteral("userIdTo"), party->userId.toLongLong());
            // The viewer's private remark takes the place of the nickname. It is stored with the
            // viewer's membership, so the other side does not see it.
            row.insert(QStringLiteral("name"), settings.remark.isEmpty() ? party->nickname : settings.remark);
            row.insert(QStringLiteral("profilePhoto"), party->profilePhoto);
        }
    }
    // A conversation without messages, or with all of them deleted, gets neither a summary nor a
    // time. conversations() then sorts it as time 0.
    if (const std::optional<LatestMessage> latest =
            sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0"
                                                  " ORDER BY send_time_ms DESC, id DESC LIMIT 1")
                                       .arg(kLatestMessageColumns.names()),
                                   chat.chatId),
                        kLatestMessageColumns.reader())) {
        row.insert(QStringLiteral("latestMessageContent"), chatSummary(latest->fileType, latest->content));
        row.insert(QStringLiteral("sendTime"), double(latest->sendTimeMs));
    }
    return row;
}

// Lists the conversations the identity has not hidden, pinned ones first and the newest first
// within both parts. With a category the join narrows the list, and the membership condition still
// applies, so a conversation filed there is left out when the identity is not in it.
QJsonArray ChatStore::conversations(qint64 imUserId, std::optional<qint64> categoryId) {
    const QString columns = memberChatColumns();
    const QList<MemberChat> chats = categoryId
        ? sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM chat_members m"
                                            " JOIN chats c ON c.chat_id = m.chat_id"
                                            " JOIN chat_category_chats k ON k.chat_id = c.chat_id AND k.chat_category_id = ?"
                                            " WHERE m.im_user_id = ? AND m.hidden = 0")
                                 .arg(columns),
                             *categoryId, imUserId),
                  memberChat)
        : sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM chat_members m"
                                            " JOIN chats c ON c.chat_id = m.chat_id WHERE m.im_user_id = ? AND m.hidden = 0")
                                 .arg(columns),
                             imUserId),
                  memberChat);
    QList<QPair<bool, QJsonObject>> rows;
    for (const MemberChat& entry : chats)
        rows.append({entry.stickyTop, conversationJson(entry.chat, imUserId)});
    // A pinned conversation last active at 100 comes before an unpinned one at 900; among equals
    // the later time wins. Conversations without messages lack sendTime, read as 0 and end up last
    // in their part. The stable sort keeps the query's order for ties.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first;
        return a.second.value(QStringLiteral("sendTime")).toDouble() > b.second.value(QStringLiteral("sendTime")).toDouble();
    });
    QJsonArray out;
    for (const auto& row : rows)
        out.append(row.second);
    return out;
}

// Hiding touches this member alone and deletes nothing. The next message stored by send() shows
// the conversation again, with its history; a system notice does not, since sendSystem() leaves
// the member rows alone.
void ChatStore::hideConversation(qint64 chatId, qint64 imUserId) {
    (void)m_db.query("UPDATE chat_members SET hidden = 1, unread_count = 0 WHERE chat_id = ? AND im_user_id = ?", chatId, imUserId)
        .run();
}

// Somebody without a membership row gets the default settings, which looks the same as a member
// who has changed nothing. Use isMember() to tell them apart.
ChatStore::MemberSettings ChatStore::memberSettings(qint64 chatId, qint64 imUserId) {
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM chat_members WHERE chat_id = ? AND im_user_id = ?")
                                      .arg(kMemberSettingsColumns.names()),
                                  chatId, imUserId),
                       kMemberSettingsColumns.reader())
        .value_or(MemberSettings{});
}

// Writes all three settings at once, so a caller who wants to change one should start from
// memberSettings() and alter that. Without a membership row nothing is stored.
void ChatStore::setMemberSettings(qint64 chatId, qint64 imUserId, const MemberSettings& settings) {
    (void)m_db.query("UPDATE chat_members SET mute = ?, sticky_top = ?, remark = ? WHERE chat_id = ? AND im_user_id = ?",
                     settings.mute, settings.stickyTop, settings.remark, chatId, imUserId)
        .run();
}

// ---- messages ---------------------------------------------------------------------------

std::optional<QJsonObject> ChatStore::message(qint64 id) {
    // A deleted message reads as missing, which is how editing or deleting it a second time comes
    // to be refused.
    return sqlFirstRow(m_db.query(QStringLiteral("SELECT %1 FROM messages WHERE id = ? AND deleted = 0").arg(kMessageColumns.names()), id),
                       chatMessageJson);
}

// Runs in a fixed order: the sender, a repeat of an earlier send, the message's own rules, the
// conversation and the right to speak in it, then storing and the list of deliveries. Refusals
// before the storing step leave no message behind. The sender is taken as given; whether the
// signed-in user owns that identity is not asked here.
ChatOutcome ChatStore::send(const Outgoing& outgoing) {
    const std::optional<ChatIdentity> sender = identity(outgoing.imUserIdFrom);
    if (!sender)
        return ChatOutcome::refusal(kUnknown, QStringLiteral("Unknown sender"));
    // A client that got no answer may send again with the same client id and receives the stored
    // message. This comes before the other checks, so a repeat is answered even if the sender has
    // been muted since. The outcome has no deliveries, so nobody is told twice. Deleted messages
    // are found too, because the unique index on sender and client id covers them.
    if (!outgoing.clientMsgId.isEmpty()) {
        const std::optional<QJsonObject> earlier = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT %1 FROM messages WHERE im_user_id_from = ? AND client_msg_id = ?").arg(kMessageColumns.names()),
                       outgoing.imUserIdFrom, outgoing.clientMsgId),
            chatMessageJson);
        if (earlier)
            return ChatOutcome::success(*earlier);
    }
    static const QStringList sendable{QStringLiteral("TEXT"),  QStringLiteral("IMAGE"), QStringLiteral("AUDIO"),
                                      QStringLiteral("VIDEO"), QStringLiteral("FILE"),  QStringLiteral("SHARE")};
    // Keeps the kinds of system notices, such as GROUP_CREATED, out of what a sender can claim;
    // those are stored by sendSystem().
    if (!sendable.contains(outgoing.fileType))
        return ChatOutcome::refusal(kBadRequest, QStringLiteral("fileType must be TEXT, IMAGE, AUDIO, VIDEO, FILE or SHARE"));
    // The two checks overlap for a card: TEXT needs content, SHARE needs both content and an
    // address, and IMAGE, AUDIO, VIDEO and FILE need the address alone. Content of blanks counts
    // as none.
    const bool textLike = outgoing.fileType == QLatin1String("TEXT") || outgoing.fileType == QLatin1String("SHARE");
    if (textLike && outgoing.content.trimmed().isEmpty())
        return ChatOutcome::refusal(kBadRequest, QStringLiteral("A text message needs content"));
    if (outgoing.fileType != QLatin1String("TEXT") && outgoing.fileUrl.isEmpty())
        return ChatOutcome::refusal(kBadRequest, QStringLiteral("A picture, voice, video, file or card message needs fileUrl"));
    // Text that is not JSON, or is JSON but not an object, gives an empty object here. For a file
    // that leads to the refusal below; for the other kinds the extension is simply dropped.
    const QJsonObject data = QJsonDocument::fromJson(outgoing.extension.toUtf8()).object();
    if (outgoing.fileType == QLatin1String("FILE") &&
        (data.value(QStringLiteral("n")).toString().isEmpty() || !data.value(QStringLiteral("s")).isDouble()))
        return ChatOutcome::refusal(kBadRequest, QStringLiteral("A file message needs its name and size"));
    // Only the richer kinds carry data of their own; the system messages' is the server's.
    const bool carriesData = outgoing.fileType == QLatin1String("VIDEO") || outgoing.fileType == QLatin1String("FILE") ||
                             outgoing.fileType == QLatin1String("SHARE");
    // The stored text is written anew from the parsed object, not copied from the sender, so it is
    // known to be a JSON object. A null string is left when there is nothing to store, and the
    // column becomes NULL.
    const QString extension =
        carriesData && !data.isEmpty() ? QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)) : QString();

    Chat target;
    // Stays 0 for a group, where no single identity is the receiver; the private branch below sets
    // it.
    qint64 receiver = 0;
    QString receiverUser;
    if (outgoing.chatType == kChatGroup) {
        // An id of 0 means not given. The conversation's id is tried first, and the group's id
        // when the first is missing or unknown.
        std::optional<Chat> found = outgoing.chatId ? chat(outgoing.chatId) : std::nullopt;
        if (!found && outgoing.groupId)
            // A group's conversation as the group names it: the columns of a chat, in their order.
            found = sqlFirstRow(m_db.query(QStringLiteral("SELECT chat_id, 'GROUP', group_id FROM chat_groups WHERE group_id = ?"),
                                           outgoing.groupId),
                                kChatColumns.reader());
        // The type is checked as well, since the id given may be that of a private conversation.
        if (!found || found->type != kChatGroup)
            return ChatOutcome::refusal(kUnknown, QStringLiteral("There is no such group"));
        target = *found;
        if (!isMember(target.chatId, sender->imUserId))
            return ChatOutcome::refusal(kForbidden, QStringLiteral("You are not in this group"));
        const std::optional<GroupVoice> voice = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT m.role_level, m.banned, g.all_banned FROM group_members m"
                                      " JOIN chat_groups g ON g.group_id = m.group_id WHERE m.group_id = ? AND m.im_user_id = ?"),
                       target.groupId, sender->imUserId),
            kGroupVoiceColumns.reader());
        // A ban of the member silences any role. The ban of the whole group silences role 3 and
        // leaves the owner (1) and administrators (2) speaking: with allBanned set, role 2 passes
        // and role 3 is refused.
        if (voice && (voice->banned || (voice->allBanned && voice->roleLevel > 2)))
            return ChatOutcome::refusal(kBanned, QStringLiteral("You are muted in this group"));
    } else if (outgoing.chatType == kChatPrivate || outgoing.chatType.isEmpty()) {
        // A private conversation can be named by its own id, which requires it to exist with the
        // sender in it, or by the receiver, in which case it is made when needed. An empty
        // chatType is read as private.
        if (outgoing.chatId) {
            const std::optional<Chat> found = chat(outgoing.chatId);
            if (!found || found->type != kChatPrivate || !isMember(found->chatId, sender->imUserId))
                return ChatOutcome::refusal(kForbidden, QStringLiteral("You are not in this conversation"));
            target = *found;
            for (qint64 member : members(target.chatId))
                if (member != sender->imUserId)
                    receiver = member;
            // No other member was found, so this is a conversation with oneself and the sender is
            // also the receiver.
            if (receiver == 0)
                receiver = sender->imUserId;
        } else {
            const std::optional<ChatIdentity> to = identity(outgoing.imUserIdTo);
            // When the sender names the receiver's user as well, it must match the owner of the
            // identity; a mismatch is refused the same way as an unknown identity.
            if (!to || (!outgoing.userIdTo.isEmpty() && outgoing.userIdTo != to->userId))
                return ChatOutcome::refusal(kUnknown, QStringLiteral("There is no such user"));
            target = privateChat(sender->imUserId, to->imUserId);
            receiver = to->imUserId;
        }
        if (const auto to = identity(receiver))
            receiverUser = to->userId;
    } else {
        return ChatOutcome::refusal(kBadRequest, QStringLiteral("chatType must be PRIVATE or GROUP"));
    }

    ChatOutcome outcome;
    // The place is read and used within one transaction, so two messages cannot take the same one.
    // The message, the unread counts and the unhiding are stored together or not at all.
    const bool stored = m_db.transaction([&] {
        const NextPlace place = nextPlaceIn(m_db, target.chatId, nowMs());
        // Optional columns get a null QString so that they hold NULL: an empty client id stored as
        // text would collide in the unique index at the sender's second message. user_id_to is NOT
        // NULL, so there a null is turned into an empty text instead. The upload's name is kept
        // only along with an address.
        const bool inserted =
            m_db.query("INSERT INTO messages (chat_id, group_id, im_user_id_from, im_user_id_to, user_id_from, user_id_to,"
                       " content, file_type, file_url, quote_message, extension, nickname, profile_photo, image_width,"
                       " image_height, audio_duration, send_time_ms, seq, client_msg_id, upload_name)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       target.chatId, target.groupId, sender->imUserId, receiver, sender->userId,
                       receiverUser.isNull() ? QStringLiteral("") : receiverUser,
                       outgoing.content.isEmpty() ? QString() : outgoing.content, outgoing.fileType,
                       outgoing.fileUrl.isEmpty() ? QString() : outgoing.fileUrl,
                       outgoing.quoteMessage.isEmpty() ? QString() : outgoing.quoteMessage, extension, sender->nickname,
                       sender->profilePhoto, QString::number(outgoing.imageWidth), QString::number(outgoing.imageHeight),
                       QString::number(outgoing.audioDuration), place.sendTimeMs, place.seq,
                       outgoing.clientMsgId.isEmpty() ? QString() : outgoing.clientMsgId,
                       outgoing.uploadName.isEmpty() || outgoing.fileUrl.isEmpty() ? QString() : outgoing.uploadName)
                .run();
        if (!inserted)
            return false;
        // Read at once, before other statements run. After it, the other members get one more
        // unread message and see the conversation again if it was hidden; the sender's is shown
        // again too, but without counting the own message as unread.
        const qint64 id = m_db.lastInsertId();
        (void)m_db.query("UPDATE chat_members SET unread_count = unread_count + 1, hidden = 0"
                         " WHERE chat_id = ? AND im_user_id != ?",
                         target.chatId, sender->imUserId)
            .run();
        (void)m_db.query("UPDATE chat_members SET hidden = 0 WHERE chat_id = ? AND im_user_id = ?", target.chatId, sender->imUserId)
            .run();
        // Reads the stored row back, so the answer and the deliveries have the same form as the
        // history.
        outcome = ChatOutcome::success(*message(id));
        return true;
    });
    if (!stored)
        return ChatOutcome::refusal(500, QStringLiteral("The message could not be stored"));
    // Every member's user once, the sender's too: the user's other devices show what this
    // one sent.
    const QJsonObject body = outcome.data.toObject();
    // Holds the users already listed: a user with two identities in one group gets one delivery,
    // not two. Muted members are listed too; the mute setting is not consulted here.
    QStringList reached;
    for (qint64 member : members(target.chatId)) {
        const std::optional<ChatIdentity> who = identity(member);
        if (!who || reached.contains(who->userId))
            continue;
        reached.append(who->userId);
        outcome.deliveries.append(ChatDelivery{who->userId, kNewMessageTopic, body});
    }
    return outcome;
}

// Stores a notice of the server's own in the name of an identity. It skips the checks of send()
// for kind, membership and ban, so the caller must have settled those. Unread counts and hidden
// conversations stay as they are, and the notice's facts travel in the extension, with no content.
ChatOutcome ChatStore::sendSystem(qint64 chatId, qint64 groupId, qint64 imUserIdFrom, const QString& type,
                                  const QJsonObject& extension) {
    const std::optional<ChatIdentity> sender = identity(imUserIdFrom);
    if (!sender)
        return ChatOutcome::refusal(kUnknown, QStringLiteral("Unknown sender"));
    qint64 id = 0;
    const bool stored = m_db.transaction([&] {
        // Notices draw from the same sequence of times and places as messages, so they fall into
        // the history in the order stored and reach clients that ask by place.
        const NextPlace place = nextPlaceIn(m_db, chatId, nowMs());
        if (!m_db.query("INSERT INTO messages (chat_id, group_id, im_user_id_from, user_id_from, file_type, extension,"
                        " nickname, profile_photo, send_time_ms, seq) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                        chatId, groupId, imUserIdFrom, sender->userId, type,
                        QString::fromUtf8(QJsonDocument(extension).toJson(QJsonDocument::Compact)), sender->nickname,
                        sender->profilePhoto, place.sendTimeMs, place.seq)
                 .run())
            return false;
        id = m_db.lastInsertId();
        return true;
    });
    if (!stored)
        return ChatOutcome::refusal(500, QStringLiteral("The notice could not be stored"));
    ChatOutcome outcome = ChatOutcome::success(*message(id));
    // One delivery for each user, as in send(), the acting user included.
    QStringList reached;
    for (qint64 member : members(chatId))
        if (const auto who = identity(member); who && !reached.contains(who->userId)) {
            reached.append(who->userId);
            outcome.deliveries.append(ChatDelivery{who->userId, kNewMessageTopic, outcome.data.toObject()});
        }
    return outcome;
}

// Goes back through the history, newest first. The bound is strict, so passing the sendTime of the
// last row received gives the next older rows without repeating it. No bound means the largest
// possible time, which is the newest messages.
QJsonArray ChatStore::messagesBefore(qint64 chatId, std::optional<qint64> beforeMs, int count) {
    QJsonArray out;
    const QString sql = QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0 AND send_time_ms < ?"
                                       " ORDER BY send_time_ms DESC, id DESC LIMIT ?")
                            .arg(kMessageColumns.names());
    for (const QJsonObject& row : sqlRows(m_db.query(sql, chatId, beforeMs.value_or(std::numeric_limits<qint64>::max()), count),
                                          chatMessageJson))
        out.append(row);
    return out;
}

// Picks the oldest messages after the time, but returns them newest first like the other pages.
// With messages at 110, 120 and 130, a call for 2 after 100 picks 110 and 120 and returns 120,
// 110. Picking in descending order would give 130 and 120, and the caller would miss 110.
QJsonArray ChatStore::messagesAfter(qint64 chatId, qint64 afterMs, int count) {
    const QString sql = QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0 AND send_time_ms > ?"
                                       " ORDER BY send_time_ms ASC, id ASC LIMIT ?")
                            .arg(kMessageColumns.names());
    const QList<QJsonObject> rows =
        sqlRows(m_db.query(sql, chatId, afterMs, count), chatMessageJson);
    QJsonArray out;
    // Walking the rows backwards turns the ascending pick into the newest-first answer.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        out.append(*it);
    return out;
}

// Like messagesAfter but by place, which does not depend on the clock. Deleted messages leave
// gaps: with places 4, 5 (deleted) and 6, a call after 3 returns 6 and 4, so a caller must not
// take a gap for a lost message.
QJsonArray ChatStore::messagesAfterSeq(qint64 chatId, qint64 afterSeq, int count) {
    const QString sql = QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0 AND seq > ?"
                                       " ORDER BY seq ASC LIMIT ?")
                            .arg(kMessageColumns.names());
    // The rows come in rising order so that the limit cuts off the newest; the first element of
    // the answer then holds the highest place to continue from.
    const QList<QJsonObject> rows = sqlRows(m_db.query(sql, chatId, afterSeq, count), chatMessageJson);
    QJsonArray out;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        out.append(*it);
    return out;
}

QJsonArray ChatStore::messagePage(qint64 chatId, int pageNo, int pageSize, bool* haveNext) {
    // A page size outside 1 to 1000 is moved to the nearer end, and a page number below 1 means
    // the first page.
    const int size = qBound(1, pageSize, 1000);
    const int page = qMax(1, pageNo);
    const QString sql = QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0"
                                       " ORDER BY send_time_ms DESC, id DESC LIMIT ? OFFSET ?")
                            .arg(kMessageColumns.names());
    // One row more than the page is asked for, just to learn whether another page follows: page 2
    // of size 20 reads LIMIT 21 OFFSET 20, and a 21st row sets haveNext. The offset is computed in
    // 64 bits, because 3000000 pages of 1000 would overflow an int.
    QList<QJsonObject> rows = sqlRows(m_db.query(sql, chatId, size + 1, qint64(page - 1) * size),
                                      chatMessageJson);
    *haveNext = rows.size() > size;
    QJsonArray out;
    // Stops at the page size, so the extra row does not reach the caller.
    for (int i = 0; i < rows.size() && i < size; ++i)
        out.append(rows.at(i));
    return out;
}

// The whole history without a limit, oldest first, unlike the pages above.
QJsonArray ChatStore::allMessages(qint64 chatId) {
    QJsonArray out;
    for (const QJsonObject& row :
         sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0 ORDER BY send_time_ms, id")
                                .arg(kMessageColumns.names()),
                            chatId),
                 chatMessageJson))
        out.append(row);
    return out;
}

// Replaces the content in place: the send time and place stay the same, so a client asking for
// what came after a place does not get the edit. The outcome has no deliveries.
ChatOutcome ChatStore::updateMessage(qint64 imUserId, qint64 id, const QString& content) {
    const std::optional<QJsonObject> found = message(id);
    // Ids come back from the JSON as doubles, which hold whole numbers exactly up to 2^53, far
    // above the ids given out here. A missing message and somebody else's get the same refusal.
    if (!found || qint64(found->value(QStringLiteral("imUserIdFrom")).toDouble()) != imUserId)
        return ChatOutcome::refusal(kForbidden, QStringLiteral("Only your own messages can be edited"));
    if (found->value(QStringLiteral("fileType")).toString() != QLatin1String("TEXT") || content.trimmed().isEmpty())
        return ChatOutcome::refusal(kBadRequest, QStringLiteral("Only the text of a text message can be edited"));
    (void)m_db.query("UPDATE messages SET content = ? WHERE id = ?", content, id).run();
    return ChatOutcome::success();
}

// Marks the row instead of removing it, so its place and client id stay taken. The chat id must be
// the message's own, which catches a request that mixes up two conversations. Unread counts are
// not lowered.
ChatOutcome ChatStore::deleteMessage(qint64 imUserId, qint64 id, qint64 chatId) {
    const std::optional<QJsonObject> found = message(id);
    if (!found || qint64(found->value(QStringLiteral("imUserIdFrom")).toDouble()) != imUserId ||
        qint64(found->value(QStringLiteral("chatId")).toDouble()) != chatId)
        return ChatOutcome::refusal(kForbidden, QStringLiteral("Only your own messages can be deleted"));
    (void)m_db.query("UPDATE messages SET deleted = 1 WHERE id = ?", id).run();
    return ChatOutcome::success();
}

// Called when a member has seen a conversation. In a group it clears that member's count and
// stops; in a private conversation it also marks the other side's messages as read and lists a
// notice for the other side.
ChatOutcome ChatStore::readAck(qint64 chatId, qint64 readerImUserId) {
    const std::optional<Chat> found = chat(chatId);
    if (!found || !isMember(chatId, readerImUserId))
        return ChatOutcome::refusal(kForbidden, QStringLiteral("You are not in this conversation"));
    // Comes before the test of the type, as it applies to groups too.
    clearUnread(chatId, readerImUserId);
    if (found->type != kChatPrivate)
        return ChatOutcome::success();
    (void)m_db.query("UPDATE messages SET read = 1 WHERE chat_id = ? AND im_user_id_from != ? AND read = 0", chatId,
                     readerImUserId)
        .run();
    ChatOutcome outcome = ChatOutcome::success();
    const std::optional<ChatIdentity> reader = identity(readerImUserId);
    for (qint64 member : members(chatId)) {
        // The reader needs no notice of the own reading, so a conversation with oneself yields no
        // deliveries. Otherwise the notice is listed even if nothing was newly marked.
        if (member == readerImUserId)
            continue;
        if (const auto sender = identity(member); sender && reader)
            outcome.deliveries.append(ChatDelivery{sender->userId, kReadAckTopic,
                                                   QJsonObject{{QStringLiteral("chatId"), chatId},
                                                               {QStringLiteral("imUserIdTo"), reader->imUserId},
                                                               {QStringLiteral("userIdTo"), reader->userId.toLongLong()}}});
    }
    return outcome;
}

void ChatStore::clearUnread(qint64 chatId, qint64 imUserId) {
    (void)m_db.query("UPDATE chat_members SET unread_count = 0 WHERE chat_id = ? AND im_user_id = ?", chatId, imUserId).run();
}

// With a category it clears the conversations filed there, without one all of the identity's,
// hidden ones included. In both cases the condition on the identity keeps the counts of other
// members unchanged.
void ChatStore::clearAllUnread(qint64 imUserId, std::optional<qint64> categoryId) {
    if (categoryId)
        (void)m_db.query("UPDATE chat_members SET unread_count = 0 WHERE im_user_id = ? AND chat_id IN"
                         " (SELECT chat_id FROM chat_category_chats WHERE chat_category_id = ?)",
                         imUserId, *categoryId)
            .run();
    else
        (void)m_db.query("UPDATE chat_members SET unread_count = 0 WHERE im_user_id = ?", imUserId).run();
}

// ---- search ----------------------------------------------------------------------------------

QJsonArray ChatStore::searchUsers(qint64 viewerImUserId, const QString& keywords, int pageNo, int pageSize, bool* haveNext) {
    // Pages hold 1 to 100 people. As in messagePage, one extra row is read to find out whether
    // more follow.
    const int size = qBound(1, pageSize, 100);
    const QList<ChatIdentity> found = sqlRows(
        // A person is found by a part of the nickname or by the whole IM ID.
        m_db.query(QStringLiteral("SELECT %1 FROM im_users WHERE im_user_id != ?"
                                  " AND (nickname LIKE ? ESCAPE '\\' OR CAST(im_user_id AS TEXT) = ?)"
                                  " ORDER BY im_user_id LIMIT ? OFFSET ?")
                       .arg(kIdentityColumns.names()),
                   viewerImUserId, likePattern(keywords), keywords.trimmed(), size + 1, qint64(qMax(1, pageNo) - 1) * size),
        kIdentityColumns.reader());
    *haveNext = found.size() > size;
    QJsonArray out;
    for (int i = 0; i < found.size() && i < size; ++i) {
        const ChatIdentity& who = found.at(i);
        // The remark exists only where the viewer already shares a private conversation with the
        // person; otherwise it stays empty, and the search creates nothing.
        QString remark;
        if (const auto shared = findPrivateChat(viewerImUserId, who.imUserId))
            remark = memberSettings(shared->chatId, viewerImUserId).remark;
        // The phone is answered as empty whoever asks, so the key is there for the client without
        // giving the number away.
        out.append(QJsonObject{{QStringLiteral("userId"), who.userId.toLongLong()},
                               {QStringLiteral("imUserId"), who.imUserId},
                               {QStringLiteral("mobile"), QString()},
                               {QStringLiteral("nickname"), who.nickname},
                               {QStringLiteral("profilePhoto"), who.profilePhoto},
                               {QStringLiteral("remarkName"), remark},
                               {QStringLiteral("type"), 0}});
    }
    return out;
}

// Gives one row for each conversation with a hit, the one with the newest hit first.
// searchHistory() then lists the hits within one of them.
QJsonArray ChatStore::searchHistoryCounts(qint64 imUserId, const QString& keywords) {
    QJsonArray out;
    // The join with the identity's own memberships is what confines the search to conversations it
    // belongs to. Hidden ones are searched as well. The kind is limited to TEXT, so captions,
    // cards and notices do not count as hits.
    const auto rows = sqlRows(
        m_db.query(QStringLiteral("SELECT %1 FROM messages m"
                                  " JOIN chat_members c ON c.chat_id = m.chat_id AND c.im_user_id = ?"
                                  " WHERE m.deleted = 0 AND m.file_type = 'TEXT' AND m.content LIKE ? ESCAPE '\\'"
                                  " GROUP BY m.chat_id ORDER BY MAX(m.send_time_ms) DESC")
                       .arg(kSearchHitsColumns.names()),
                   imUserId, likePattern(keywords)),
        kSearchHitsColumns.reader());
    for (const SearchHits& hits : rows) {
        const qint64 chatId = hits.chatId;
        const qint64 count = hits.count;
        const qint64 latest = hits.latestMs;
        const std::optional<Chat> found = chat(chatId);
        if (!found)
            continue;
        // Built for the name and photo as the viewer sees them, with the remark in a private
        // conversation. The time in the hit is that of the newest match, not of the newest
        // message.
        QJsonObject row = conversationJson(*found, imUserId);
        QJsonObject hit{{QStringLiteral("chatId"), chatId},
                        {QStringLiteral("count"), count},
                        {QStringLiteral("sendTime"), double(latest)},
                        {QStringLiteral("name"), row.value(QStringLiteral("name"))},
                        {QStringLiteral("type"), found->type},
                        {QStringLiteral("profilePhoto"), row.value(QStringLiteral("profilePhoto"))}};
        // A single hit shows its text at once; for two or more the client gets the count and no
        // content. The condition repeats that of the counting query, so it finds the same message.
        if (count == 1)
            sqlFirstRow(m_db.query("SELECT content FROM messages WHERE chat_id = ? AND deleted = 0 AND file_type = 'TEXT'"
                                   " AND content LIKE ? ESCAPE '\\' LIMIT 1",
                                   chatId, likePattern(keywords)),
                        [&hit](const SqlStatement& r) {
                            // The reader fills the outer object as a side effect. Its result
                            // merely satisfies sqlFirstRow and is not used.
                            hit.insert(QStringLiteral("content"), r.text(0));
                            return true;
                        });
        out.append(hit);
    }
    return out;
}

QJsonArray ChatStore::searchHistory(qint64 imUserId, qint64 chatId, const QString& keywords, int pageNo, int pageSize,
                                    bool* haveNext) {
    *haveNext = false;
    // Somebody outside the conversation gets an empty page, the same answer as a search without
    // hits, and haveNext is already false by then.
    if (!isMember(chatId, imUserId))
        return {};
    const int size = qBound(1, pageSize, 100);
    const QString sql = QStringLiteral("SELECT %1 FROM messages WHERE chat_id = ? AND deleted = 0 AND file_type = 'TEXT'"
                                       " AND content LIKE ? ESCAPE '\\' ORDER BY send_time_ms DESC, id DESC LIMIT ? OFFSET ?")
                            .arg(kMessageColumns.names());
    // The newest hits come first, with the id deciding between equal times so that pages do not
    // overlap. Page 3 of size 10 reads LIMIT 11 OFFSET 20.
    const QList<QJsonObject> rows = sqlRows(m_db.query(sql, chatId, likePattern(keywords), size + 1,
                                                       qint64(qMax(1, pageNo) - 1) * size),
                                            chatMessageJson);
    *haveNext = rows.size() > size;
    QJsonArray out;
    // The row beyond the page has served haveNext and is left out.
    for (int i = 0; i < rows.size() && i < size; ++i)
        out.append(rows.at(i));
    return out;
}

} // namespace sandbox

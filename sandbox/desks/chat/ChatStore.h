#pragma once

#include "sandbox/storage/SandboxDatabase.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sandbox {

class UserStore;

// A message the chat server publishes: the body goes to "<topicPrefix><userId>".
struct ChatDelivery {
    QString userId;
    QString topicPrefix;
    QJsonObject body;
};

// What a chat operation answers: the data to send back, or a refusal (code and text), and
// the messages to publish when it succeeded.
struct ChatOutcome {
    QJsonValue data = QJsonValue::Null;
    int code = 200;
    QString message;
    QList<ChatDelivery> deliveries;

    bool ok() const { return code == 200; }
    static ChatOutcome success(QJsonValue data = QJsonValue::Null) { return ChatOutcome{std::move(data), 200, {}, {}}; }
    static ChatOutcome refusal(int code, QString message) { return ChatOutcome{QJsonValue::Null, code, std::move(message), {}}; }
};

// One IM (chat) identity: a user may own several; the one used last is the user's current.
struct ChatIdentity {
    qint64 imUserId = 0;
    QString userId;
    QString nickname;
    QString profilePhoto;
    QStringList permissions;
};

// The chat server's data in the sandbox database: IM identities per user, private and
// group conversations with their members and roles, messages with read state, their place
// in the conversation ("seq") and the sender's client id (one message per sender and client
// id), unread counters, chat categories and group-send records. Every statement binds its
// values.
//
// Seeds: a support identity and three traders (users 9000001 to 9000004, which cannot sign
// in) with the group "Ovrin Traders Lounge"; a user's first identity joins the lounge and
// gets a welcome from the support identity.
class ChatStore {
public:
    static constexpr int kBadRequest = 400;
    static constexpr int kForbidden = 403;
    static constexpr int kUnknown = 404;
    static constexpr int kBanned = 1701;
    static constexpr int kAdminLimit = 5;

    static inline const QString kNewMessageTopic = QStringLiteral("/topic/new_message_");
    static inline const QString kReadAckTopic = QStringLiteral("/topic/message_read_ack_");
    static inline const QString kSupportUserId = QStringLiteral("9000001");
    static inline const QString kLoungeName = QStringLiteral("Ovrin Traders Lounge");

    // Creates the tables when missing; `users` gives the nicknames of new identities (may be
    // none).
    ChatStore(SandboxDatabase& database, UserStore* users);
    SandboxDatabase& database() { return m_db; }

    // ---- identities ------------------------------------------------------------------------
    // The user's current identity; the first one is made (with its welcome) when the user
    // has none.
    ChatIdentity currentIdentity(const QString& userId);
    std::optional<ChatIdentity> identity(qint64 imUserId);
    QList<ChatIdentity> identitiesOf(const QString& userId);
    bool owns(const QString& userId, qint64 imUserId);
    ChatOutcome switchIdentity(const QString& userId, qint64 imUserId);
    ChatOutcome updateIdentity(const QString& userId, qint64 imUserId, const QJsonObject& changes);
    // Another identity for a user (a staff account, tests).
    ChatIdentity addIdentity(const QString& userId, const QString& nickname, const QStringList& permissions);
    static QJsonObject identityJson(const ChatIdentity& identity, qint64 unreadCount = 0);
    qint64 unreadTotal(qint64 imUserId);

    // ---- conversations -------------------------------------------------------------------
    struct Chat {
        qint64 chatId = 0;
        QString type; // "PRIVATE" or "GROUP"
        qint64 groupId = 0;
    };
    std::optional<Chat> chat(qint64 chatId);
    bool isMember(qint64 chatId, qint64 imUserId);
    // Whether one of the user's identities is a member of a conversation in which a message
    // carrying the upload of exactly that file name was sent and is not deleted (its
    // `uploadName`; an address that only ends with the name carries none).
    bool seesUpload(const QString& userId, const QString& fileName);
    // The member identities of a conversation.
    QList<qint64> members(qint64 chatId);
    // The private conversation of two identities, made when missing.
    Chat privateChat(qint64 imUserA, qint64 imUserB);
    std::optional<Chat> findPrivateChat(qint64 imUserA, qint64 imUserB);
    // The phone number the user signed up with (empty when none or unknown).
    QString mobileOf(const QString& userId);
    // The list row of a conversation for one of its members.
    QJsonObject conversationJson(const Chat& chat, qint64 viewerImUserId);
    // The viewer's conversations (those not deleted from the list), pinned first, newest first;
    // only those of a category when one is given.
    QJsonArray conversations(qint64 imUserId, std::optional<qint64> categoryId = std::nullopt);
    void hideConversation(qint64 chatId, qint64 imUserId);
    struct MemberSettings {
        bool mute = false;
        bool stickyTop = false;
        QString remark;
    };
    MemberSettings memberSettings(qint64 chatId, qint64 imUserId);
    void setMemberSettings(qint64 chatId, qint64 imUserId, const MemberSettings& settings);

    // ---- messages --------------------------------------------------------------------------
    struct Outgoing {
        qint64 imUserIdFrom = 0;
        QString chatType;       // "PRIVATE" or "GROUP"
        qint64 chatId = 0;      // 0: by the receiver or the group
        qint64 imUserIdTo = 0;
        QString userIdTo;
        qint64 groupId = 0;
        QString fileType;
        QString content;
        QString fileUrl;
        // The name of this server's upload that fileUrl is the address of, as the sender's
        // side checked it (the sender may send it); empty when it names none.
        QString uploadName;
        QString quoteMessage;
        // Video, file and shared-card messages: the file's or the card's data as JSON
        // object text (file: "n" name, "s" size in bytes, "x" file-type number; card:
        // "summary", "source", "url").
        QString extension;
        double imageWidth = 0;
        double imageHeight = 0;
        double audioDuration = 0;
        QString clientMsgId;
    };
    // Sends as the identity (its owner checked by the caller): the stored message, and one
    // delivery to each member's user, the sender's included (the sender's other devices).
    // A message already stored under the sender's client id is answered again and not
    // delivered twice.
    ChatOutcome send(const Outgoing& outgoing);
    // A system message of a group ("GROUP_CREATED", "GROUP_MEMBER_INVITED").
    ChatOutcome sendSystem(qint64 chatId, qint64 groupId, qint64 imUserIdFrom, const QString& type,
                           const QJsonObject& extension);
    std::optional<QJsonObject> message(qint64 id);
    // Newest first.
    QJsonArray messagesBefore(qint64 chatId, std::optional<qint64> beforeMs, int count);
    // The `count` first after the bound, answered newest first.
    QJsonArray messagesAfter(qint64 chatId, qint64 afterMs, int count);
    // The same by the messages' places ("seq", from 1 in each conversation): the `count`
    // first whose place is above `afterSeq`, answered newest first. Places follow the order
    // the messages were stored in; a deleted message keeps its place and is not answered.
    QJsonArray messagesAfterSeq(qint64 chatId, qint64 afterSeq, int count);
    // Newest first, a page; *haveNext when more follow.
    QJsonArray messagePage(qint64 chatId, int pageNo, int pageSize, bool* haveNext);
    QJsonArray allMessages(qint64 chatId);
    ChatOutcome updateMessage(qint64 imUserId, qint64 id, const QString& content);
    ChatOutcome deleteMessage(qint64 imUserId, qint64 id, qint64 chatId);

    // The reader read what the other party sent in a private conversation: marked read,
    // the reader's unread cleared, a receipt delivered to the sender's user.
    ChatOutcome readAck(qint64 chatId, qint64 readerImUserId);
    void clearUnread(qint64 chatId, qint64 imUserId);
    void clearAllUnread(qint64 imUserId, std::optional<qint64> categoryId = std::nullopt);

    // ---- search ------------------------------------------------------------------------------
    QJsonArray searchUsers(qint64 viewerImUserId, const QString& keywords, int pageNo, int pageSize, bool* haveNext);
    QJsonArray searchHistoryCounts(qint64 imUserId, const QString& keywords);
    QJsonArray searchHistory(qint64 imUserId, qint64 chatId, const QString& keywords, int pageNo, int pageSize,
                             bool* haveNext);

    static qint64 nowMs();
    // "%" and "_" of a LIKE pattern escaped with "\".
    static QString likePattern(const QString& keywords);

private:
    void migrate();
    // Once, when upload names came in: the messages stored before name the uploads their
    // senders sent of their own.
    void nameSentUploads();
    void seed();
    ChatIdentity makeIdentity(const QString& userId, const QString& nickname, const QStringList& permissions,
                              qint64 lastUsedMs);
    void welcome(const ChatIdentity& identity);

    SandboxDatabase& m_db;
    UserStore* m_users;
};

} // namespace sandbox

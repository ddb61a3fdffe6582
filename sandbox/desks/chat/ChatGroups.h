#pragma once

#include "sandbox/desks/chat/ChatStore.h"

#include <QJsonArray>
#include <QList>

namespace sandbox {

// The chat server's groups (members with roles: 1 owner, 2 administrator, 3 member; muting
// of one member or of all), the users' chat categories and the group-send records, on the
// chat store's tables. The acting identity is one the signed-in user owns (checked by the
// caller); what it may do here is checked here.
class ChatGroups {
public:
    explicit ChatGroups(ChatStore& store) : m_store(store), m_db(store.database()) {}

    struct Member {
        qint64 recordId = 0;
        qint64 groupId = 0;
        qint64 imUserId = 0;
        qint64 roleLevel = 3;
        bool banned = false;
        bool onlyReceiveAdmin = false;
    };

    // ---- groups ------------------------------------------------------------------------------
    // A new group of the creator (owner) and the chosen identities, with its creation notice.
    ChatOutcome create(qint64 creatorImUserId, const QString& name, const QString& photo, const QList<qint64>& invitees);
    ChatOutcome addMembers(qint64 inviterImUserId, qint64 groupId, const QList<qint64>& invitees);
    ChatOutcome remove(qint64 imUserId, qint64 groupId);
    ChatOutcome removeMembers(qint64 imUserId, qint64 groupId, const QList<qint64>& imUserIds);
    ChatOutcome exit(qint64 imUserId, qint64 groupId);
    ChatOutcome memberInfo(qint64 viewerImUserId, qint64 groupId, qint64 imUserId);
    // Optionally only the muted (or not muted) members, or those silent since a time.
    ChatOutcome memberList(qint64 viewerImUserId, qint64 groupId, int pageNo, int pageSize, std::optional<bool> banned,
                           std::optional<qint64> silentSinceMs = std::nullopt);
    ChatOutcome canAddList(qint64 viewerImUserId, qint64 groupId, int pageNo, int pageSize);
    ChatOutcome setInfo(qint64 viewerImUserId, qint64 groupId);
    // The member's own settings (mute and sticky are the conversation's).
    ChatOutcome updateSetInfo(qint64 imUserId, qint64 recordId, bool mute, bool onlyReceiveAdmin, bool stickyTop);
    ChatOutcome updateInfo(qint64 imUserId, qint64 groupId, const QJsonObject& changes);
    ChatOutcome setBanned(qint64 imUserId, qint64 groupId, qint64 target, bool banned);
    ChatOutcome bannedStatus(qint64 groupId, qint64 imUserId);
    ChatOutcome setRoles(qint64 imUserId, qint64 groupId, const QList<qint64>& recordIds, qint64 roleLevel);
    QJsonArray searchGroups(qint64 imUserId, const QString& keywords, int pageNo, int pageSize, bool* haveNext);
    std::optional<Member> member(qint64 groupId, qint64 imUserId);
    std::optional<Member> memberRecord(qint64 recordId);

    // ---- categories ------------------------------------------------------------------------
    QJsonArray categories(qint64 imUserId, const QList<qint64>& forChats = {});
    bool ownsCategory(qint64 imUserId, qint64 categoryId);
    ChatOutcome addCategory(qint64 imUserId, const QString& name, const QList<qint64>& chatIds);
    ChatOutcome renameCategory(qint64 imUserId, qint64 categoryId, const QString& name);
    ChatOutcome deleteCategory(qint64 imUserId, qint64 categoryId);
    ChatOutcome sortCategories(qint64 imUserId, const QList<qint64>& order);
    ChatOutcome addChats(qint64 imUserId, const QList<qint64>& categoryIds, const QList<qint64>& chatIds);
    ChatOutcome setChats(qint64 imUserId, qint64 categoryId, const QList<qint64>& chatIds);
    ChatOutcome removeChats(qint64 imUserId, qint64 categoryId, const QList<qint64>& chatIds);
    // The categories holding the conversation, for one owner.
    QJsonArray categoriesOfChat(qint64 imUserId, qint64 chatId);

    // ---- group sending ----------------------------------------------------------------------
    // One message to each chat, all or none, with its record; a send carrying a client id is
    // stored once per sender and client id (a repeat answers the stored record). The upload
    // the file's address names is as ChatStore::Outgoing::uploadName.
    struct BatchTarget {
        qint64 chatId = 0;
        qint64 imUserIdTo = 0;
        QString userIdTo;
    };
    ChatOutcome batchSend(qint64 imUserIdFrom, const QList<BatchTarget>& targets, const QString& categoryId,
                          const QString& fileType, const QString& content, const QString& fileUrl,
                          const QString& receiveNames, const QJsonObject& extra, const QString& clientMsgId = {},
                          const QString& uploadName = {});
    QJsonArray batchRecords(qint64 imUserId, const QString& categoryId, int pageNo, int pageSize, bool* haveNext);
    ChatOutcome deleteBatchRecord(qint64 imUserId, qint64 recordId);
    ChatOutcome batchChats(qint64 imUserId, qint64 recordId);

private:
    QJsonObject memberJson(const Member& member, qint64 viewerImUserId);
    ChatOutcome joinNotice(qint64 inviterImUserId, qint64 groupId, const QList<qint64>& invitees);
    qint64 chatOfGroup(qint64 groupId);
    // A refusal when a category is not the identity's or it is not in a conversation.
    std::optional<ChatOutcome> categoryRefusal(qint64 imUserId, const QList<qint64>& categoryIds, const QList<qint64>& chatIds);
    void fileChats(qint64 categoryId, const QList<qint64>& chatIds);

    ChatStore& m_store;
    SandboxDatabase& m_db;
};

} // namespace sandbox

#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The chat REST service: every chat request under "/chat/" goes through it. Each operation
// builds its parameters, hands them to the base network service and returns the started
// task. Identifiers travel as decimal text; a list of identifiers as one text joined by
// ","; an empty optional value leaves its key out. Standard calls encrypt the parameters
// of POST and PUT; group creation, adding members and group sending send an encrypted JSON
// body. Where an operation takes a model class, the payload is mapped onto it. No input is
// checked and nothing is retried: every failure reaches the completion as the envelope.
class OVRINChatNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // ---- sending -------------------------------------------------------------------------
    // POST "/chat/sendMsg": chatType, imUserIdFrom and fileType always; chatId unless empty
    // or "0"; content and fileUrl when not empty; groupId for a "GROUP" chat, else
    // imUserIdTo and userIdTo; then the extra keys, which win. Answers the stored message.
    static ZQHTask ovrin_sendMessageWithChatId(const QString& chatId, const QString& chatType, const QString& content,
                                               const QString& fileType, const QString& fileUrl,
                                               const QString& imUserIdFrom, const QString& imUserIdTo,
                                               const QString& userIdTo, const QString& groupId,
                                               const QVariantMap& extra, Completion completionBlock);
    // POST "/chat/sendMsg/batch" (JSON): chatList ({chatId, chatType, imUserIdTo, userIdTo}
    // per conversation), fileType, imUserIdFrom, userIdFrom, receiveCount, receiveNames;
    // chatCategoryId unless "0"; content and fileUrl when not empty; then the extra keys.
    static ZQHTask ovrin_batchSendMessageWithChatList(const QJsonArray& chatList, const QString& chatCategoryId,
                                                      const QString& content, const QString& fileType,
                                                      const QString& fileUrl, const QString& imUserIdFrom,
                                                      const QString& userIdFrom, qint64 receiveCount,
                                                      const QString& receiveNames, const QVariantMap& extra,
                                                      Completion completionBlock);

    // ---- history and message changes ---------------------------------------------------
    static ZQHTask ovrin_getHistoryMessageWithModelClass(const OVRINModelClass& modelClass, const QString& chatId,
                                                         qint64 pageNo, qint64 pageSize, Completion completionBlock);
    // Up to `count` messages sent before the bound (its ceiling is sent; -1: no bound).
    static ZQHTask ovrin_getHistoryMessageListWithModelClass(const OVRINModelClass& modelClass, const QString& chatId,
                                                             qint64 count, double startSendTime,
                                                             Completion completionBlock);
    // Up to `count` messages sent after the bound.
    static ZQHTask ovrin_getHistoryMessageListReverseWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& chatId, qint64 count,
                                                                    double startSendTime, Completion completionBlock);
    // The same after a place in the conversation: the `count` first whose `seq` is above
    // `afterSeq`, answered newest first.
    static ZQHTask getHistoryMessageListAfterSeq(const OVRINModelClass& modelClass, const QString& chatId, qint64 count,
                                                 qint64 afterSeq, Completion completionBlock);
    static ZQHTask updateMsgWithId(const QString& id, const QString& content, Completion completionBlock);
    static ZQHTask deleteMsgWithId(const QString& id, const QString& chatId, Completion completionBlock);

    // ---- read receipts and unread counters --------------------------------------------
    static ZQHTask ovrin_readAckWithChatId(const QString& chatId, const QString& imUserIdTo, const QString& userIdTo,
                                           Completion completionBlock);
    static ZQHTask ovrin_clearUnreadCountWithChatId(const QString& chatId, const QString& imUserId,
                                                    Completion completionBlock);
    static ZQHTask ovrin_getAllChatsUnreadCountWithImUserId(const QString& imUserId, Completion completionBlock);
    static ZQHTask ovrin_clearAllUnreadCountWithImUserId(const QString& imUserId, Completion completionBlock);
    // POST "/chat/chatCategory/clearUnRead" for one category.
    static ZQHTask ovrin_clearAllUnreadCountWithImUserId(const QString& imUserId, const QString& chatCategoryId,
                                                         Completion completionBlock);
    static ZQHTask ovrin_clearDefaultUnreadCountWithImUserId(const QString& imUserId, Completion completionBlock);

    // ---- conversations and per-user settings --------------------------------------------
    static ZQHTask ovrin_getChatListWithModelClass(const OVRINModelClass& modelClass, const QString& chatCategoryId,
                                                   const QString& imUserId, Completion completionBlock);
    static ZQHTask ovrin_getChatWithModelClass(const OVRINModelClass& modelClass, const QString& imUserIdFrom,
                                               const QString& imUserIdTo, const QString& userIdTo,
                                               Completion completionBlock);
    static ZQHTask ovrin_deleteChatWithChatIds(const QStringList& chatIds, Completion completionBlock);
    static ZQHTask ovrin_getPrivateSetInfoWithModelClass(const OVRINModelClass& modelClass,
                                                         const QString& imUserIdFrom, const QString& imUserIdTo,
                                                         Completion completionBlock);
    static ZQHTask ovrin_updatePrivateSetInfoWithImUserIdFrom(const QString& imUserIdFrom, const QString& imUserIdTo,
                                                              bool mute, bool stickyTop, const QString& remark,
                                                              const QString& userIdTo, Completion completionBlock);
    static ZQHTask ovrin_updatePrivateSetInfoWithImUserIdFrom(const QString& imUserIdFrom, const QString& imUserIdTo,
                                                              const QString& userIdTo, const QVariantMap& extra,
                                                              Completion completionBlock);

    // ---- IM identities ---------------------------------------------------------------------
    static ZQHTask ovrin_getImUserInfoListWithModelClass(const OVRINModelClass& modelClass,
                                                         Completion completionBlock);
    // GET "/chat/lastImUserInfo": the IM identity in use.
    static ZQHTask ovrin_getLastImUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                         Completion completionBlock);
    static ZQHTask ovrin_switchImAccountWithModelClass(const OVRINModelClass& modelClass, const QString& imUserId,
                                                       Completion completionBlock);
    static ZQHTask ovrin_updateImUserInfoWithImUserId(const QString& imUserId, const QVariantMap& extra,
                                                      Completion completionBlock);

    // ---- search ------------------------------------------------------------------------------
    static ZQHTask ovrin_searchUserWithModelClass(const OVRINModelClass& modelClass, const QString& keywords,
                                                  qint64 pageNo, qint64 pageSize, Completion completionBlock);
    static ZQHTask ovrin_searchGroupsWithKeywords(const QString& keywords, const QString& imUserId, qint64 pageNo,
                                                  qint64 pageSize, const OVRINModelClass& modelClass,
                                                  Completion completionBlock);
    // Per conversation, how many messages match.
    static ZQHTask ovrin_searchHistoryWithKeywords(const QString& keywords, const QString& imUserId,
                                                   const OVRINModelClass& modelClass, Completion completionBlock);
    // The matching messages of one conversation, by page.
    static ZQHTask ovrin_searchHistoryWithKeywords(const QString& keywords, const QString& imUserId,
                                                   const QString& chatId, qint64 pageNo, qint64 pageSize,
                                                   const OVRINModelClass& modelClass, Completion completionBlock);

    // ---- group-send records ----------------------------------------------------------------
    static ZQHTask ovrin_getBatchMsgRecordWithModelClass(const OVRINModelClass& modelClass,
                                                         const QString& chatCategoryId, const QString& imUserId,
                                                         qint64 pageNo, qint64 pageSize, Completion completionBlock);
    static ZQHTask ovrin_deleteBatchMsgRecordWithBatchSendRecordId(const QString& batchSendRecordId,
                                                                   Completion completionBlock);
    static ZQHTask ovrin_getBatchMsgChatsWithModelClass(const OVRINModelClass& modelClass,
                                                        const QString& batchSendRecordId, Completion completionBlock);

    // ---- groups --------------------------------------------------------------------------------
    // groupUserList: {imUserId, userId} (numbers) per chosen user.
    static ZQHTask ovrin_createGroupWithName(const QString& name, const QString& groupProfilePhoto,
                                             const QJsonArray& groupUserList, Completion completionBlock);
    static ZQHTask ovrin_addMemberWithGroupId(const QString& groupId, const QJsonArray& groupUserList,
                                              Completion completionBlock);
    static ZQHTask ovrin_deleteGroupWithGroupId(const QString& groupId, Completion completionBlock);
    static ZQHTask ovrin_deleteMemberWithGroupId(const QString& groupId, const QStringList& imUserIds,
                                                 Completion completionBlock);
    static ZQHTask ovrin_exitGroupWithWithGroupId(const QString& groupId, const QString& imUserId,
                                                  Completion completionBlock);
    static ZQHTask ovrin_getGroupMemberInfoWithModelClass(const OVRINModelClass& modelClass, const QString& groupId,
                                                          const QString& imUserIdFrom, const QString& imUserIdTo,
                                                          Completion completionBlock);
    static ZQHTask ovrin_getGroupMemberListWithModelClass(const OVRINModelClass& modelClass, const QString& groupId,
                                                          qint64 pageNo, qint64 pageSize, const QVariantMap& extra,
                                                          Completion completionBlock);
    static ZQHTask ovrin_getCanAddUserListWithModelClass(const OVRINModelClass& modelClass, const QString& groupId,
                                                         qint64 pageNo, qint64 pageSize, Completion completionBlock);
    static ZQHTask ovrin_getGroupSetInfoWithModelClass(const OVRINModelClass& modelClass, const QString& groupId,
                                                       const QString& imUserId, Completion completionBlock);
    static ZQHTask ovrin_updateGroupSetInfoWithGroupMemberRecordId(const QString& groupMemberRecordId, bool mute,
                                                                   bool onlyReceiveAdmin, bool stickyTop, bool banned,
                                                                   Completion completionBlock);
    static ZQHTask ovrin_updateGroupInfoWithGroupId(const QString& groupId, const QVariantMap& params,
                                                    Completion completionBlock);
    static ZQHTask ovrin_updateBannedStatusWithGroupId(const QString& groupId, const QString& imUserId, bool banned,
                                                       Completion completionBlock);
    static ZQHTask ovrin_getBannedStatusWithGroupId(const QString& groupId, const QString& imUserId,
                                                    Completion completionBlock);
    // roleId "2" (administrator) or "3" (member), sent as `roleLevel`.
    static ZQHTask ovrin_updateMemberRoleWithGroupMemberRecordIds(const QStringList& groupMemberRecordIds,
                                                                  const QString& roleId, const QString& groupId,
                                                                  Completion completionBlock);

    // ---- chat categories ---------------------------------------------------------------------
    static ZQHTask ovrin_getChatCategoryListWithModelClass(const OVRINModelClass& modelClass, const QString& imUserId,
                                                           Completion completionBlock);
    static ZQHTask ovrin_getChatCategoryInfoWithModelClass(const OVRINModelClass& modelClass,
                                                           const QStringList& chatIds, const QString& imUserId,
                                                           Completion completionBlock);
    static ZQHTask ovrin_addChatCategoryWithChatIds(const QStringList& chatIds, const QString& imUserId,
                                                    const QString& name, Completion completionBlock);
    static ZQHTask ovrin_updateChatCategoryWithChatCategoryId(const QString& chatCategoryId, const QString& name,
                                                              Completion completionBlock);
    static ZQHTask ovrin_deleteChatCategoryWithChatCategoryId(const QString& chatCategoryId,
                                                              Completion completionBlock);
    static ZQHTask ovrin_updateSortWithChatCategoryIdList(const QStringList& chatCategoryIdList,
                                                          Completion completionBlock);
    // Sent under `chatCategoryIds`: one id or several joined.
    static ZQHTask ovrin_addChatWithChatCategoryId(const QString& chatCategoryIds, const QStringList& chatIds,
                                                   Completion completionBlock);
    static ZQHTask ovrin_updateChatWithChatCategoryId(const QString& chatCategoryId, const QStringList& chatIds,
                                                      Completion completionBlock);
    static ZQHTask ovrin_deleteChatWithChatCategoryId(const QString& chatCategoryId, const QStringList& chatIds,
                                                      Completion completionBlock);

    // The parameters of a "/chat/sendMsg" call (exposed for the outbox and tests).
    static QVariantMap sendMessageParameters(const QString& chatId, const QString& chatType, const QString& content,
                                             const QString& fileType, const QString& fileUrl,
                                             const QString& imUserIdFrom, const QString& imUserIdTo,
                                             const QString& userIdTo, const QString& groupId,
                                             const QVariantMap& extra);
    // startSendTime as sent: its ceiling; none for -1.
    static std::optional<qint64> sendTimeBound(double startSendTime);
};

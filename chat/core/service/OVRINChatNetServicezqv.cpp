#include "chat/core/service/OVRINChatNetServicezqv.h"

#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonValue>
#include <cmath>

namespace {

const QString kGet = QStringLiteral("GET");
const QString kPost = QStringLiteral("POST");
const QString kPut = QStringLiteral("PUT");
const QString kDelete = QStringLiteral("DELETE");

using Completion = OVRINBaseNetServicezqv::Completion;

ZQHTask chatCall(const char* path, const QString& method, const QVariantMap& params, const OVRINModelClass& modelClass,
                 Completion completion) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(
        OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)), params, method, modelClass,
        std::move(completion));
}

ZQHTask chatCall(const char* path, const QString& method, const QVariantMap& params, Completion completion) {
    return chatCall(path, method, params, OVRINModelClass{}, std::move(completion));
}

ZQHTask chatJsonCall(const char* path, const QVariantMap& params, Completion completion) {
    return OVRINBaseNetServicezqv::doRequestWithUrl_encryptMethod(
        OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)), params,
        OVRINBaseNetServicezqv::ovrin_generateRequestHeader(), kPost, OVRINModelClass{}, OVRINEncryptMethodJson,
        std::move(completion));
}

QString sessionImUserId() { return OVRINUserManagerzqv::sharedManager().imUserId(); }

QString joinedIds(const QStringList& ids) { return ids.join(u','); }

// Every entry of `extra` over the parameters (its keys win).
void mergeExtra(QVariantMap& params, const QVariantMap& extra) {
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        params.insert(it.key(), it.value());
}

QVariantMap historyWindow(const QString& chatId, qint64 count, double startSendTime) {
    QVariantMap params{{QStringLiteral("chatId"), chatId}, {QStringLiteral("count"), count}};
    if (const auto bound = OVRINChatNetServicezqv::sendTimeBound(startSendTime))
        params.insert(QStringLiteral("startSendTime"), *bound);
    return params;
}

QVariantMap pageOf(qint64 pageNo, qint64 pageSize) {
    return {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
}

} // namespace

std::optional<qint64> OVRINChatNetServicezqv::sendTimeBound(double startSendTime) {
    if (startSendTime == -1)
        return std::nullopt;
    return qint64(std::ceil(startSendTime));
}

QVariantMap OVRINChatNetServicezqv::sendMessageParameters(const QString& chatId, const QString& chatType,
                                                          const QString& content, const QString& fileType,
                                                          const QString& fileUrl, const QString& imUserIdFrom,
                                                          const QString& imUserIdTo, const QString& userIdTo,
                                                          const QString& groupId, const QVariantMap& extra) {
    QVariantMap params{{QStringLiteral("chatType"), chatType},
                       {QStringLiteral("imUserIdFrom"), imUserIdFrom},
                       {QStringLiteral("fileType"), fileType}};
    if (!chatId.isEmpty() && chatId != QLatin1String("0"))
        params.insert(QStringLiteral("chatId"), chatId);
    if (!content.isEmpty())
        params.insert(QStringLiteral("content"), content);
    if (!fileUrl.isEmpty())
        params.insert(QStringLiteral("fileUrl"), fileUrl);
    if (chatType == QLatin1String("GROUP")) {
        params.insert(QStringLiteral("groupId"), groupId);
    } else {
        params.insert(QStringLiteral("imUserIdTo"), imUserIdTo);
        params.insert(QStringLiteral("userIdTo"), userIdTo);
    }
    mergeExtra(params, extra);
    return params;
}

ZQHTask OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(const QString& chatId, const QString& chatType,
                                                            const QString& content, const QString& fileType,
                                                            const QString& fileUrl, const QString& imUserIdFrom,
                                                            const QString& imUserIdTo, const QString& userIdTo,
                                                            const QString& groupId, const QVariantMap& extra,
                                                            Completion completionBlock) {
    return chatCall("/chat/sendMsg", kPost,
                    sendMessageParameters(chatId, chatType, content, fileType, fileUrl, imUserIdFrom, imUserIdTo,
                                          userIdTo, groupId, extra),
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_batchSendMessageWithChatList(
    const QJsonArray& chatList, const QString& chatCategoryId, const QString& content, const QString& fileType,
    const QString& fileUrl, const QString& imUserIdFrom, const QString& userIdFrom, qint64 receiveCount,
    const QString& receiveNames, const QVariantMap& extra, Completion completionBlock) {
    QVariantMap params{{QStringLiteral("chatList"), chatList.toVariantList()},
                       {QStringLiteral("fileType"), fileType},
                       {QStringLiteral("imUserIdFrom"), imUserIdFrom},
                       {QStringLiteral("userIdFrom"), userIdFrom},
                       {QStringLiteral("receiveCount"), receiveCount},
                       {QStringLiteral("receiveNames"), receiveNames}};
    if (chatCategoryId != QLatin1String("0"))
        params.insert(QStringLiteral("chatCategoryId"), chatCategoryId.isNull() ? QStringLiteral("") : chatCategoryId);
    if (!content.isEmpty())
        params.insert(QStringLiteral("content"), content);
    if (!fileUrl.isEmpty())
        params.insert(QStringLiteral("fileUrl"), fileUrl);
    mergeExtra(params, extra);
    return chatJsonCall("/chat/sendMsg/batch", params, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getHistoryMessageWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& chatId, qint64 pageNo,
                                                                      qint64 pageSize, Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("chatId"), chatId);
    return chatCall("/chat/getHistoryMessage", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(const OVRINModelClass& modelClass,
                                                                          const QString& chatId, qint64 count,
                                                                          double startSendTime,
                                                                          Completion completionBlock) {
    return chatCall("/chat/getHistoryMessageList", kGet, historyWindow(chatId, count, startSendTime), modelClass,
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getHistoryMessageListReverseWithModelClass(const OVRINModelClass& modelClass,
                                                                                 const QString& chatId, qint64 count,
                                                                                 double startSendTime,
                                                                                 Completion completionBlock) {
    return chatCall("/chat/getHistoryMessageListReverse", kGet, historyWindow(chatId, count, startSendTime),
                    modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::updateMsgWithId(const QString& id, const QString& content, Completion completionBlock) {
    return chatCall("/chat/updateMsg", kPut, {{QStringLiteral("id"), id}, {QStringLiteral("content"), content}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::deleteMsgWithId(const QString& id, const QString& chatId, Completion completionBlock) {
    return chatCall("/chat/deleteMsg", kPost, {{QStringLiteral("id"), id}, {QStringLiteral("chatId"), chatId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_readAckWithChatId(const QString& chatId, const QString& imUserIdTo,
                                                        const QString& userIdTo, Completion completionBlock) {
    return chatCall("/chat/readAck", kPost,
                    {{QStringLiteral("chatId"), chatId},
                     {QStringLiteral("imUserIdTo"), imUserIdTo},
                     {QStringLiteral("userIdTo"), userIdTo}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_clearUnreadCountWithChatId(const QString& chatId, const QString& imUserId,
                                                                 Completion completionBlock) {
    return chatCall("/chat/clearUnreadCount", kPost,
                    {{QStringLiteral("chatId"), chatId}, {QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getAllChatsUnreadCountWithImUserId(const QString& imUserId,
                                                                         Completion completionBlock) {
    return chatCall("/chat/defaultCategoryUnreadCount", kGet, {{QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_clearAllUnreadCountWithImUserId(const QString& imUserId,
                                                                      Completion completionBlock) {
    return chatCall("/chat/clearAllUnreadCount", kPost, {{QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_clearAllUnreadCountWithImUserId(const QString& imUserId,
                                                                      const QString& chatCategoryId,
                                                                      Completion completionBlock) {
    return chatCall("/chat/chatCategory/clearUnRead", kPost,
                    {{QStringLiteral("chatCategoryId"), chatCategoryId}, {QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_clearDefaultUnreadCountWithImUserId(const QString& imUserId,
                                                                          Completion completionBlock) {
    return chatCall("/chat/clearDefaultCategoryUnreadCount", kPost, {{QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(const OVRINModelClass& modelClass,
                                                                const QString& chatCategoryId, const QString& imUserId,
                                                                Completion completionBlock) {
    QVariantMap params{{QStringLiteral("imUserId"), imUserId}};
    if (!chatCategoryId.isEmpty() && chatCategoryId != QLatin1String("0"))
        params.insert(QStringLiteral("chatCategoryId"), chatCategoryId);
    return chatCall("/chat/chatList", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getChatWithModelClass(const OVRINModelClass& modelClass,
                                                            const QString& imUserIdFrom, const QString& imUserIdTo,
                                                            const QString& userIdTo, Completion completionBlock) {
    return chatCall("/chat/getChat", kGet,
                    {{QStringLiteral("imUserIdFrom"), imUserIdFrom},
                     {QStringLiteral("imUserIdTo"), imUserIdTo},
                     {QStringLiteral("userIdTo"), userIdTo}},
                    modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_deleteChatWithChatIds(const QStringList& chatIds, Completion completionBlock) {
    return chatCall("/chat/delete", kDelete,
                    {{QStringLiteral("chatIds"), joinedIds(chatIds)}, {QStringLiteral("imUserId"), sessionImUserId()}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getPrivateSetInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& imUserIdFrom,
                                                                      const QString& imUserIdTo,
                                                                      Completion completionBlock) {
    return chatCall("/chat/private/setInfo", kGet,
                    {{QStringLiteral("imUserIdFrom"), imUserIdFrom}, {QStringLiteral("imUserIdTo"), imUserIdTo}},
                    modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updatePrivateSetInfoWithImUserIdFrom(const QString& imUserIdFrom,
                                                                           const QString& imUserIdTo, bool mute,
                                                                           bool stickyTop, const QString& remark,
                                                                           const QString& userIdTo,
                                                                           Completion completionBlock) {
    return chatCall("/chat/private/updateSetInfo", kPut,
                    {{QStringLiteral("imUserIdFrom"), imUserIdFrom},
                     {QStringLiteral("userIdTo"), userIdTo},
                     {QStringLiteral("imUserIdTo"), imUserIdTo},
                     {QStringLiteral("remark"), remark.isNull() ? QStringLiteral("") : remark},
                     {QStringLiteral("mute"), mute},
                     {QStringLiteral("stickyTop"), stickyTop}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updatePrivateSetInfoWithImUserIdFrom(const QString& imUserIdFrom,
                                                                           const QString& imUserIdTo,
                                                                           const QString& userIdTo,
                                                                           const QVariantMap& extra,
                                                                           Completion completionBlock) {
    QVariantMap params{{QStringLiteral("imUserIdFrom"), imUserIdFrom},
                       {QStringLiteral("userIdTo"), userIdTo},
                       {QStringLiteral("imUserIdTo"), imUserIdTo}};
    mergeExtra(params, extra);
    return chatCall("/chat/private/updateSetInfo", kPut, params, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getImUserInfoListWithModelClass(const OVRINModelClass& modelClass,
                                                                      Completion completionBlock) {
    return chatCall("/chat/imUserInfoList", kGet, {}, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getLastImUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                      Completion completionBlock) {
    return chatCall("/chat/lastImUserInfo", kGet, {}, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_switchImAccountWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& imUserId,
                                                                    Completion completionBlock) {
    return chatCall("/chat/switchImAccount", kPost, {{QStringLiteral("imUserId"), imUserId}}, modelClass,
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateImUserInfoWithImUserId(const QString& imUserId, const QVariantMap& extra,
                                                                   Completion completionBlock) {
    QVariantMap params{{QStringLiteral("imUserId"), imUserId}};
    mergeExtra(params, extra);
    return chatCall("/chat/updateImUserInfo", kPut, params, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_searchUserWithModelClass(const OVRINModelClass& modelClass,
                                                               const QString& keywords, qint64 pageNo, qint64 pageSize,
                                                               Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("keywords"), keywords);
    params.insert(QStringLiteral("imUserId"), sessionImUserId());
    return chatCall("/chat/searchUser", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_searchGroupsWithKeywords(const QString& keywords, const QString& imUserId,
                                                               qint64 pageNo, qint64 pageSize,
                                                               const OVRINModelClass& modelClass,
                                                               Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("imUserId"), imUserId);
    params.insert(QStringLiteral("keywords"), keywords);
    return chatCall("/chat/group/search", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(const QString& keywords, const QString& imUserId,
                                                                const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    return chatCall("/chat/searchHistoryMessageCountByKeywords", kGet,
                    {{QStringLiteral("imUserId"), imUserId}, {QStringLiteral("keywords"), keywords}}, modelClass,
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(const QString& keywords, const QString& imUserId,
                                                                const QString& chatId, qint64 pageNo, qint64 pageSize,
                                                                const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("imUserId"), imUserId);
    params.insert(QStringLiteral("keywords"), keywords);
    params.insert(QStringLiteral("chatId"), chatId);
    return chatCall("/chat/searchHistoryMessageByKeywords", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getBatchMsgRecordWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& chatCategoryId,
                                                                      const QString& imUserId, qint64 pageNo,
                                                                      qint64 pageSize, Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("imUserId"), imUserId);
    if (chatCategoryId != QLatin1String("0"))
        params.insert(QStringLiteral("chatCategoryId"), chatCategoryId.isNull() ? QStringLiteral("") : chatCategoryId);
    return chatCall("/chat/batchMsgRecord", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_deleteBatchMsgRecordWithBatchSendRecordId(const QString& batchSendRecordId,
                                                                                Completion completionBlock) {
    return chatCall("/chat/batchMsgRecord", kDelete, {{QStringLiteral("batchSendRecordId"), batchSendRecordId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getBatchMsgChatsWithModelClass(const OVRINModelClass& modelClass,
                                                                     const QString& batchSendRecordId,
                                                                     Completion completionBlock) {
    return chatCall("/chat/batchMsgRecord/againChat", kGet, {{QStringLiteral("batchSendRecordId"), batchSendRecordId}},
                    modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_createGroupWithName(const QString& name, const QString& groupProfilePhoto,
                                                          const QJsonArray& groupUserList,
                                                          Completion completionBlock) {
    return chatJsonCall("/chat/group/create",
                        {{QStringLiteral("name"), name},
                         {QStringLiteral("groupUserList"), groupUserList.toVariantList()},
                         {QStringLiteral("imUserId"), sessionImUserId().toLongLong()},
                         {QStringLiteral("groupProfilePhoto"), groupProfilePhoto}},
                        std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_addMemberWithGroupId(const QString& groupId, const QJsonArray& groupUserList,
                                                           Completion completionBlock) {
    return chatJsonCall("/chat/group/addMember",
                        {{QStringLiteral("groupId"), groupId},
                         {QStringLiteral("groupUserList"), groupUserList.toVariantList()},
                         {QStringLiteral("imUserId"), sessionImUserId()}},
                        std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_deleteGroupWithGroupId(const QString& groupId, Completion completionBlock) {
    return chatCall("/chat/group/delete", kDelete, {{QStringLiteral("groupId"), groupId}}, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_deleteMemberWithGroupId(const QString& groupId, const QStringList& imUserIds,
                                                              Completion completionBlock) {
    return chatCall("/chat/group/deleteMember", kDelete,
                    {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserIds"), joinedIds(imUserIds)}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_exitGroupWithWithGroupId(const QString& groupId, const QString& imUserId,
                                                               Completion completionBlock) {
    return chatCall("/chat/group/exit", kDelete,
                    {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getGroupMemberInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                       const QString& groupId,
                                                                       const QString& imUserIdFrom,
                                                                       const QString& imUserIdTo,
                                                                       Completion completionBlock) {
    return chatCall("/chat/group/memberInfo", kGet,
                    {{QStringLiteral("groupId"), groupId},
                     {QStringLiteral("imUserIdFrom"), imUserIdFrom},
                     {QStringLiteral("imUserIdTo"), imUserIdTo}},
                    modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getGroupMemberListWithModelClass(const OVRINModelClass& modelClass,
                                                                       const QString& groupId, qint64 pageNo,
                                                                       qint64 pageSize, const QVariantMap& extra,
                                                                       Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("groupId"), groupId);
    params.insert(QStringLiteral("imUserId"), sessionImUserId());
    mergeExtra(params, extra);
    return chatCall("/chat/group/memberList", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getCanAddUserListWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& groupId, qint64 pageNo,
                                                                      qint64 pageSize, Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("groupId"), groupId);
    return chatCall("/chat/group/canAddUserList", kGet, params, modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& groupId, const QString& imUserId,
                                                                    Completion completionBlock) {
    return chatCall("/chat/group/setInfo", kGet,
                    {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserId"), imUserId}}, modelClass,
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateGroupSetInfoWithGroupMemberRecordId(const QString& groupMemberRecordId,
                                                                                bool mute, bool onlyReceiveAdmin,
                                                                                bool stickyTop, bool banned,
                                                                                Completion completionBlock) {
    return chatCall("/chat/group/updateSetInfo", kPut,
                    {{QStringLiteral("groupMemberRecordId"), groupMemberRecordId},
                     {QStringLiteral("mute"), mute},
                     {QStringLiteral("onlyReceiveAdmin"), onlyReceiveAdmin},
                     {QStringLiteral("stickyTop"), stickyTop},
                     {QStringLiteral("banned"), banned}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(const QString& groupId, const QVariantMap& params,
                                                                 Completion completionBlock) {
    QVariantMap all{{QStringLiteral("groupId"), groupId}};
    mergeExtra(all, params);
    return chatCall("/chat/group/info/update", kPut, all, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateBannedStatusWithGroupId(const QString& groupId, const QString& imUserId,
                                                                    bool banned, Completion completionBlock) {
    return chatCall("/chat/group/updateBannedStatus", kPut,
                    {{QStringLiteral("groupId"), groupId},
                     {QStringLiteral("imUserId"), imUserId},
                     {QStringLiteral("banned"), banned}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getBannedStatusWithGroupId(const QString& groupId, const QString& imUserId,
                                                                 Completion completionBlock) {
    return chatCall("/chat/group/getBannedStatus", kGet,
                    {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserId"), imUserId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateMemberRoleWithGroupMemberRecordIds(const QStringList& groupMemberRecordIds,
                                                                               const QString& roleId,
                                                                               const QString& groupId,
                                                                               Completion completionBlock) {
    return chatCall("/chat/group/updateGroupMemberRole", kPut,
                    {{QStringLiteral("groupMemberRecordIds"), joinedIds(groupMemberRecordIds)},
                     {QStringLiteral("roleLevel"), roleId},
                     {QStringLiteral("groupId"), groupId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getChatCategoryListWithModelClass(const OVRINModelClass& modelClass,
                                                                        const QString& imUserId,
                                                                        Completion completionBlock) {
    return chatCall("/chat/chatCategory/list", kGet, {{QStringLiteral("imUserId"), imUserId}}, modelClass,
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getChatCategoryInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                        const QStringList& chatIds,
                                                                        const QString& imUserId,
                                                                        Completion completionBlock) {
    return chatCall("/chat/chatCategory/info", kGet,
                    {{QStringLiteral("chatIds"), joinedIds(chatIds)}, {QStringLiteral("imUserId"), imUserId}},
                    modelClass, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_addChatCategoryWithChatIds(const QStringList& chatIds, const QString& imUserId,
                                                                 const QString& name, Completion completionBlock) {
    return chatCall("/chat/chatCategory/add", kPost,
                    {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                     {QStringLiteral("imUserId"), imUserId},
                     {QStringLiteral("name"), name}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateChatCategoryWithChatCategoryId(const QString& chatCategoryId,
                                                                           const QString& name,
                                                                           Completion completionBlock) {
    return chatCall("/chat/chatCategory/update", kPut,
                    {{QStringLiteral("name"), name}, {QStringLiteral("chatCategoryId"), chatCategoryId}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_deleteChatCategoryWithChatCategoryId(const QString& chatCategoryId,
                                                                           Completion completionBlock) {
    return chatCall("/chat/chatCategory/delete", kDelete,
                    {{QStringLiteral("chatCategoryId"), chatCategoryId}, {QStringLiteral("imUserId"), sessionImUserId()}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateSortWithChatCategoryIdList(const QStringList& chatCategoryIdList,
                                                                       Completion completionBlock) {
    return chatCall("/chat/chatCategory/updateSort", kPut,
                    {{QStringLiteral("chatCategoryIdList"), joinedIds(chatCategoryIdList)}}, std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_addChatWithChatCategoryId(const QString& chatCategoryIds,
                                                                const QStringList& chatIds,
                                                                Completion completionBlock) {
    return chatCall("/chat/chatCategory/addChat", kPost,
                    {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                     {QStringLiteral("chatCategoryIds"), chatCategoryIds},
                     {QStringLiteral("imUserId"), sessionImUserId()}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_updateChatWithChatCategoryId(const QString& chatCategoryId,
                                                                   const QStringList& chatIds,
                                                                   Completion completionBlock) {
    return chatCall("/chat/chatCategory/updateChat", kPut,
                    {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                     {QStringLiteral("chatCategoryId"), chatCategoryId},
                     {QStringLiteral("imUserId"), sessionImUserId()}},
                    std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_deleteChatWithChatCategoryId(const QString& chatCategoryId,
                                                                   const QStringList& chatIds,
                                                                   Completion completionBlock) {
    return chatCall("/chat/chatCategory/removeChat", kDelete,
                    {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                     {QStringLiteral("chatCategoryId"), chatCategoryId},
                     {QStringLiteral("imUserId"), sessionImUserId()}},
                    std::move(completionBlock));
}

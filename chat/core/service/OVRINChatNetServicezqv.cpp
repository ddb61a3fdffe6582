/*
 * Turns chat operations into HTTP requests: a request method gathers its arguments into a map of
 * named parameters and passes it, with an endpoint path and the completion, to
 * OVRINBaseNetServicezqv. Nothing is kept between calls and answers are not examined here, so
 * retrying and storing are left to callers such as ChatOutbox. Methods that take a model class
 * pass it on for the answer; the others pass an empty one. Id lists travel as comma-joined text
 * through request(), while lists of objects go through requestJson(). Some methods take the acting
 * IM identity as an argument, others read it from the session.
 */
#include "chat/core/service/OVRINChatNetServicezqv.h"

#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonValue>
#include <cmath>

namespace {

// Read anew on each call, so a request carries the identity that is current when it is made, not
// one remembered from an earlier request.
QString sessionImUserId() { return OVRINUserManagerzqv::sharedManager().imUserId(); }

// Order and duplicates are kept: {"12", "7"} gives "12,7". An empty list gives an empty text, and
// the callers still send the parameter.
QString joinedIds(const QStringList& ids) { return ids.join(u','); }

// Every entry of `extra` over the parameters (its keys win).
void mergeExtra(QVariantMap& params, const QVariantMap& extra) {
    // QVariantMap::insert replaces the value of a key that is already there. Callers therefore
    // merge last, and an extra such as "pageNo" would override the argument of that name.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        params.insert(it.key(), it.value());
}

// Shared by the two history requests that are bounded by time, so both leave out startSendTime
// under the same condition.
QVariantMap historyWindow(const QString& chatId, qint64 count, double startSendTime) {
    QVariantMap params{{QStringLiteral("chatId"), chatId}, {QStringLiteral("count"), count}};
    if (const auto bound = OVRINChatNetServicezqv::sendTimeBound(startSendTime))
        params.insert(QStringLiteral("startSendTime"), *bound);
    return params;
}

// Both numbers pass through unchecked. Callers add their own parameters to the returned map.
QVariantMap pageOf(qint64 pageNo, qint64 pageSize) {
    return {{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
}

} // namespace

std::optional<qint64> OVRINChatNetServicezqv::sendTimeBound(double startSendTime) {
    // Exactly -1 means no bound, and the test runs before rounding. A start time of 0 is a real
    // bound and is sent as 0.
    if (startSendTime == -1)
        return std::nullopt;
    // Rounds up to a whole number: 1500.2 becomes 1501, while 1500.0 stays 1500. The value must be
    // finite and fit a qint64, because C++ leaves the conversion of any other double undefined.
    return qint64(std::ceil(startSendTime));
}

// Builds the parameters of a single send apart from sending them. Optional values are left out
// rather than sent empty, and the chat type decides which ids name the receiver.
QVariantMap OVRINChatNetServicezqv::sendMessageParameters(const QString& chatId, const QString& chatType,
                                                          const QString& content, const QString& fileType,
                                                          const QString& fileUrl, const QString& imUserIdFrom,
                                                          const QString& imUserIdTo, const QString& userIdTo,
                                                          const QString& groupId, const QVariantMap& extra) {
    // These three are present whatever their value, so an empty fileType is sent as such.
    QVariantMap params{{QStringLiteral("chatType"), chatType},
                       {QStringLiteral("imUserIdFrom"), imUserIdFrom},
                       {QStringLiteral("fileType"), fileType}};
    // Both an empty id and "0" mean that the chat has no id yet. The outbox turns a chatId of 0
    // into "0", so for a first message the receiver's ids alone say where it goes.
    if (!chatId.isEmpty() && chatId != QLatin1String("0"))
        params.insert(QStringLiteral("chatId"), chatId);
    if (!content.isEmpty())
        params.insert(QStringLiteral("content"), content);
    if (!fileUrl.isEmpty())
        params.insert(QStringLiteral("fileUrl"), fileUrl);
    // The comparison is exact and case-sensitive. A GROUP send names only groupId, and any other
    // type names only the two receiver ids, so an id of the wrong kind handed in by the caller is
    // dropped.
    if (chatType == QLatin1String("GROUP")) {
        params.insert(QStringLiteral("groupId"), groupId);
    } else {
        params.insert(QStringLiteral("imUserIdTo"), imUserIdTo);
        params.insert(QStringLiteral("userIdTo"), userIdTo);
    }
    // Merged last, so extras can replace the parameters above. The outbox passes the clientMsgId
    // this way, along with details such as image size or audio duration.
    mergeExtra(params, extra);
    return params;
}

// Ids are passed as text, in a long row of QString arguments that the compiler cannot tell apart,
// so check the order at the call. The answer gets no model class; ChatOutbox reads the stored
// message from its JSON itself.
ZQHTask OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(const QString& chatId, const QString& chatType,
                                                            const QString& content, const QString& fileType,
                                                            const QString& fileUrl, const QString& imUserIdFrom,
                                                            const QString& imUserIdTo, const QString& userIdTo,
                                                            const QString& groupId, const QVariantMap& extra,
                                                            Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/sendMsg"),
                                           sendMessageParameters(chatId, chatType, content, fileType, fileUrl,
                                                                 imUserIdFrom, imUserIdTo, userIdTo, groupId, extra),
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Sends one message to many chats in one request. Content and fileUrl are left out when empty, as
// in a single send, but the receivers are the objects in chatList, which is why it goes out
// through requestJson().
ZQHTask OVRINChatNetServicezqv::ovrin_batchSendMessageWithChatList(
    const QJsonArray& chatList, const QString& chatCategoryId, const QString& content, const QString& fileType,
    const QString& fileUrl, const QString& imUserIdFrom, const QString& userIdFrom, qint64 receiveCount,
    const QString& receiveNames, const QVariantMap& extra, Completion completionBlock) {
    // The count and the names are taken as given and not compared with chatList. The outbox
    // derives them from the same chats: two chats named A and B give receiveCount 2 and
    // receiveNames "A,B".
    QVariantMap params{{QStringLiteral("chatList"), chatList.toVariantList()},
                       {QStringLiteral("fileType"), fileType},
                       {QStringLiteral("imUserIdFrom"), imUserIdFrom},
                       {QStringLiteral("userIdFrom"), userIdFrom},
                       {QStringLiteral("receiveCount"), receiveCount},
                       {QStringLiteral("receiveNames"), receiveNames}};
    // Only the text "0" leaves the category out; an empty or null id still adds the parameter. The
    // outbox turns an empty category into "0" beforehand, so its sends without a category carry
    // none.
    if (chatCategoryId != QLatin1String("0"))
        params.insert(QStringLiteral("chatCategoryId"), chatCategoryId.isNull() ? QStringLiteral("") : chatCategoryId);
    if (!content.isEmpty())
        params.insert(QStringLiteral("content"), content);
    if (!fileUrl.isEmpty())
        params.insert(QStringLiteral("fileUrl"), fileUrl);
    // The outbox's clientMsgId arrives here, one id for the whole batch, so a batch sent again
    // carries the same id as the first time.
    mergeExtra(params, extra);
    return OVRINBaseNetServicezqv::requestJson(HttpMethod::Post, QStringLiteral("/chat/sendMsg/batch"), params,
                                               OVRINModelClass{}, std::move(completionBlock));
}

// Fetches history by page number. The other history methods use a count with a time or place bound
// instead.
ZQHTask OVRINChatNetServicezqv::ovrin_getHistoryMessageWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& chatId, qint64 pageNo,
                                                                      qint64 pageSize, Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("chatId"), chatId);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/getHistoryMessage"), params,
                                           modelClass, std::move(completionBlock));
}

// Fetches up to `count` messages from a time bound. A startSendTime of -1 sends no bound at all,
// which leaves the starting point to the server.
ZQHTask OVRINChatNetServicezqv::ovrin_getHistoryMessageListWithModelClass(const OVRINModelClass& modelClass,
                                                                          const QString& chatId, qint64 count,
                                                                          double startSendTime,
                                                                          Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/getHistoryMessageList"),
                                           historyWindow(chatId, count, startSendTime), modelClass,
                                           std::move(completionBlock));
}

// Takes the same arguments as the method above and treats -1 the same way, but asks the reverse
// endpoint. That endpoint is shared with getHistoryMessageListAfterSeq().
ZQHTask OVRINChatNetServicezqv::ovrin_getHistoryMessageListReverseWithModelClass(const OVRINModelClass& modelClass,
                                                                                 const QString& chatId, qint64 count,
                                                                                 double startSendTime,
                                                                                 Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/getHistoryMessageListReverse"),
                                           historyWindow(chatId, count, startSendTime), modelClass,
                                           std::move(completionBlock));
}

// Uses the reverse endpoint with a place instead of a time. startSendTime is never sent here, so
// messages with equal or shifted times cannot affect the request. afterSeq has no "unset" value: 0
// is sent as 0.
ZQHTask OVRINChatNetServicezqv::getHistoryMessageListAfterSeq(const OVRINModelClass& modelClass, const QString& chatId,
                                                              qint64 count, qint64 afterSeq, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/chat/getHistoryMessageListReverse"),
        {{QStringLiteral("chatId"), chatId}, {QStringLiteral("count"), count}, {QStringLiteral("afterSeq"), afterSeq}},
        modelClass, std::move(completionBlock));
}

// Content is sent even when it is empty, unlike in a send, where an empty content is left out.
ZQHTask OVRINChatNetServicezqv::updateMsgWithId(const QString& id, const QString& content, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/updateMsg"),
                                           {{QStringLiteral("id"), id}, {QStringLiteral("content"), content}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Goes out as POST, unlike the chat, group and category removals below, which use DELETE. The chat
// id is sent along with the message id.
ZQHTask OVRINChatNetServicezqv::deleteMsgWithId(const QString& id, const QString& chatId, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/deleteMsg"),
                                           {{QStringLiteral("id"), id}, {QStringLiteral("chatId"), chatId}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Names the conversation by its chat id and also by both ids of the other side; none of them is
// left out when empty.
ZQHTask OVRINChatNetServicezqv::ovrin_readAckWithChatId(const QString& chatId, const QString& imUserIdTo,
                                                        const QString& userIdTo, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/readAck"),
                                           {{QStringLiteral("chatId"), chatId},
                                            {QStringLiteral("imUserIdTo"), imUserIdTo},
                                            {QStringLiteral("userIdTo"), userIdTo}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Limited to one chat. The clearing methods further down cover an identity's chats or a category
// and take no chat id.
ZQHTask OVRINChatNetServicezqv::ovrin_clearUnreadCountWithChatId(const QString& chatId, const QString& imUserId,
                                                                 Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/clearUnreadCount"),
                                           {{QStringLiteral("chatId"), chatId}, {QStringLiteral("imUserId"), imUserId}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// The request goes to the default category's count, the counterpart of
// ovrin_clearDefaultUnreadCountWithImUserId(). No model class is passed, so the caller reads the
// number from the answer itself.
ZQHTask OVRINChatNetServicezqv::ovrin_getAllChatsUnreadCountWithImUserId(const QString& imUserId,
                                                                         Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/defaultCategoryUnreadCount"),
                                           {{QStringLiteral("imUserId"), imUserId}}, OVRINModelClass{},
                                           std::move(completionBlock));
}

// This overload names no category. Adding a category id to the call selects the next overload,
// which uses a different endpoint.
ZQHTask OVRINChatNetServicezqv::ovrin_clearAllUnreadCountWithImUserId(const QString& imUserId,
                                                                      Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/clearAllUnreadCount"),
                                           {{QStringLiteral("imUserId"), imUserId}}, OVRINModelClass{},
                                           std::move(completionBlock));
}

// The category id is sent as given, "0" and empty included. For the default category there is the
// separate method below.
ZQHTask OVRINChatNetServicezqv::ovrin_clearAllUnreadCountWithImUserId(const QString& imUserId,
                                                                      const QString& chatCategoryId,
                                                                      Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Post, QStringLiteral("/chat/chatCategory/clearUnRead"),
        {{QStringLiteral("chatCategoryId"), chatCategoryId}, {QStringLiteral("imUserId"), imUserId}}, OVRINModelClass{},
        std::move(completionBlock));
}

// Works on the default category through an endpoint of its own, so no category id has to stand for
// it.
ZQHTask OVRINChatNetServicezqv::ovrin_clearDefaultUnreadCountWithImUserId(const QString& imUserId,
                                                                          Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/clearDefaultCategoryUnreadCount"),
                                           {{QStringLiteral("imUserId"), imUserId}}, OVRINModelClass{},
                                           std::move(completionBlock));
}

ZQHTask OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(const OVRINModelClass& modelClass,
                                                                const QString& chatCategoryId, const QString& imUserId,
                                                                Completion completionBlock) {
    QVariantMap params{{QStringLiteral("imUserId"), imUserId}};
    // Here both an empty id and "0" mean no category, whereas the batch methods drop the parameter
    // only for "0".
    if (!chatCategoryId.isEmpty() && chatCategoryId != QLatin1String("0"))
        params.insert(QStringLiteral("chatCategoryId"), chatCategoryId);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/chatList"), params, modelClass,
                                           std::move(completionBlock));
}

// Looks a chat up by its two sides instead of by chat id, for callers that know the people but not
// the conversation.
ZQHTask OVRINChatNetServicezqv::ovrin_getChatWithModelClass(const OVRINModelClass& modelClass,
                                                            const QString& imUserIdFrom, const QString& imUserIdTo,
                                                            const QString& userIdTo, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/getChat"),
                                           {{QStringLiteral("imUserIdFrom"), imUserIdFrom},
                                            {QStringLiteral("imUserIdTo"), imUserIdTo},
                                            {QStringLiteral("userIdTo"), userIdTo}},
                                           modelClass, std::move(completionBlock));
}

// Removes several chats in one request: {"5", "9"} is sent as chatIds "5,9". The acting identity
// comes from the session, so a call made after an identity switch applies to the new one.
ZQHTask OVRINChatNetServicezqv::ovrin_deleteChatWithChatIds(const QStringList& chatIds, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Delete, QStringLiteral("/chat/delete"),
        {{QStringLiteral("chatIds"), joinedIds(chatIds)}, {QStringLiteral("imUserId"), sessionImUserId()}},
        OVRINModelClass{}, std::move(completionBlock));
}

// The pair is directional: the settings asked for are those imUserIdFrom has for the chat with
// imUserIdTo, so swapping the two asks for a different side.
ZQHTask OVRINChatNetServicezqv::ovrin_getPrivateSetInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& imUserIdFrom,
                                                                      const QString& imUserIdTo,
                                                                      Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/chat/private/setInfo"),
        {{QStringLiteral("imUserIdFrom"), imUserIdFrom}, {QStringLiteral("imUserIdTo"), imUserIdTo}}, modelClass,
        std::move(completionBlock));
}

// Writes mute, stickyTop and remark together, so a caller changing one of them must pass the
// current values of the other two. Here `remark` comes before `userIdTo`; both are QString, and
// swapping them still compiles.
ZQHTask OVRINChatNetServicezqv::ovrin_updatePrivateSetInfoWithImUserIdFrom(const QString& imUserIdFrom,
                                                                           const QString& imUserIdTo, bool mute,
                                                                           bool stickyTop, const QString& remark,
                                                                           const QString& userIdTo,
                                                                           Completion completionBlock) {
    // A null remark is replaced so that the parameter carries a non-null string; the key itself is
    // present in every request.
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/private/updateSetInfo"),
                                           {{QStringLiteral("imUserIdFrom"), imUserIdFrom},
                                            {QStringLiteral("userIdTo"), userIdTo},
                                            {QStringLiteral("imUserIdTo"), imUserIdTo},
                                            {QStringLiteral("remark"), remark.isNull() ? QStringLiteral("") : remark},
                                            {QStringLiteral("mute"), mute},
                                            {QStringLiteral("stickyTop"), stickyTop}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Sends only the settings named in `extra`. With {"mute": true} the request holds the three ids
// and mute, and says nothing of stickyTop or remark. Use it to change one setting without knowing
// the others.
ZQHTask OVRINChatNetServicezqv::ovrin_updatePrivateSetInfoWithImUserIdFrom(const QString& imUserIdFrom,
                                                                           const QString& imUserIdTo,
                                                                           const QString& userIdTo,
                                                                           const QVariantMap& extra,
                                                                           Completion completionBlock) {
    QVariantMap params{{QStringLiteral("imUserIdFrom"), imUserIdFrom},
                       {QStringLiteral("userIdTo"), userIdTo},
                       {QStringLiteral("imUserIdTo"), imUserIdTo}};
    // Merged after the ids, so `extra` should hold setting names only; an id key in it would
    // replace the argument.
    mergeExtra(params, extra);
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/private/updateSetInfo"), params,
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Sends no parameters, so the request itself does not say whose identities are meant.
ZQHTask OVRINChatNetServicezqv::ovrin_getImUserInfoListWithModelClass(const OVRINModelClass& modelClass,
                                                                      Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/imUserInfoList"), {}, modelClass,
                                           std::move(completionBlock));
}

// Also without parameters. The hook set by ovrin_installChatUserInfoSource() calls this for the
// session's refresh and hands back the task it returns.
ZQHTask OVRINChatNetServicezqv::ovrin_getLastImUserInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                      Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/lastImUserInfo"), {}, modelClass,
                                           std::move(completionBlock));
}

// Only tells the server. The user manager is not touched here, so methods that read the session
// identity keep sending the manager's current one until that changes.
ZQHTask OVRINChatNetServicezqv::ovrin_switchImAccountWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& imUserId,
                                                                    Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/switchImAccount"),
                                           {{QStringLiteral("imUserId"), imUserId}}, modelClass,
                                           std::move(completionBlock));
}

// The fields to change come from `extra` alone; an empty map sends just the identity's id.
ZQHTask OVRINChatNetServicezqv::ovrin_updateImUserInfoWithImUserId(const QString& imUserId, const QVariantMap& extra,
                                                                   Completion completionBlock) {
    QVariantMap params{{QStringLiteral("imUserId"), imUserId}};
    mergeExtra(params, extra);
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/updateImUserInfo"), params,
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Searches on behalf of the session's identity, unlike the group and history searches below, where
// the caller passes the identity.
ZQHTask OVRINChatNetServicezqv::ovrin_searchUserWithModelClass(const OVRINModelClass& modelClass,
                                                               const QString& keywords, qint64 pageNo, qint64 pageSize,
                                                               Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("keywords"), keywords);
    params.insert(QStringLiteral("imUserId"), sessionImUserId());
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/searchUser"), params, modelClass,
                                           std::move(completionBlock));
}

// The model class comes after the paging here, not first as in ovrin_searchUserWithModelClass(),
// and the identity is an argument. Keywords are passed on without trimming or an empty check.
ZQHTask OVRINChatNetServicezqv::ovrin_searchGroupsWithKeywords(const QString& keywords, const QString& imUserId,
                                                               qint64 pageNo, qint64 pageSize,
                                                               const OVRINModelClass& modelClass,
                                                               Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("imUserId"), imUserId);
    params.insert(QStringLiteral("keywords"), keywords);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/group/search"), params, modelClass,
                                           std::move(completionBlock));
}

// First of two overloads: it names no chat and asks for match counts by keyword. The second one
// then lists the matching messages of a single chat.
ZQHTask OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(const QString& keywords, const QString& imUserId,
                                                                const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/chat/searchHistoryMessageCountByKeywords"),
        {{QStringLiteral("imUserId"), imUserId}, {QStringLiteral("keywords"), keywords}}, modelClass,
        std::move(completionBlock));
}

// Chosen by the additional chat id and paging arguments. It asks the endpoint that returns the
// messages themselves, a page at a time, where the overload above asks for counts.
ZQHTask OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(const QString& keywords, const QString& imUserId,
                                                                const QString& chatId, qint64 pageNo, qint64 pageSize,
                                                                const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("imUserId"), imUserId);
    params.insert(QStringLiteral("keywords"), keywords);
    params.insert(QStringLiteral("chatId"), chatId);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/searchHistoryMessageByKeywords"),
                                           params, modelClass, std::move(completionBlock));
}

// Lists the records of earlier batch sends page by page. A record's id is what the two methods
// below take.
ZQHTask OVRINChatNetServicezqv::ovrin_getBatchMsgRecordWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& chatCategoryId,
                                                                      const QString& imUserId, qint64 pageNo,
                                                                      qint64 pageSize, Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("imUserId"), imUserId);
    // Follows the rule of the batch send: "0" means no category and sends none, while an empty id
    // is still sent.
    if (chatCategoryId != QLatin1String("0"))
        params.insert(QStringLiteral("chatCategoryId"), chatCategoryId.isNull() ? QStringLiteral("") : chatCategoryId);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/batchMsgRecord"), params, modelClass,
                                           std::move(completionBlock));
}

// Uses the same path as the listing above; the HTTP method and the record id make it a removal.
ZQHTask OVRINChatNetServicezqv::ovrin_deleteBatchMsgRecordWithBatchSendRecordId(const QString& batchSendRecordId,
                                                                                Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Delete, QStringLiteral("/chat/batchMsgRecord"),
                                           {{QStringLiteral("batchSendRecordId"), batchSendRecordId}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Asks for the chats belonging to one batch record, in the caller's model class. It is read
// without paging.
ZQHTask OVRINChatNetServicezqv::ovrin_getBatchMsgChatsWithModelClass(const OVRINModelClass& modelClass,
                                                                     const QString& batchSendRecordId,
                                                                     Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/batchMsgRecord/againChat"),
                                           {{QStringLiteral("batchSendRecordId"), batchSendRecordId}}, modelClass,
                                           std::move(completionBlock));
}

// Sent as JSON because groupUserList holds a list of objects, which the comma-joined form used for
// plain ids cannot express.
ZQHTask OVRINChatNetServicezqv::ovrin_createGroupWithName(const QString& name, const QString& groupProfilePhoto,
                                                          const QJsonArray& groupUserList,
                                                          Completion completionBlock) {
    // The creator's id goes out as a number here, while ovrin_addMemberWithGroupId() sends it as
    // text. toLongLong() gives 0 for text that is not a whole number, an empty session id
    // included.
    return OVRINBaseNetServicezqv::requestJson(HttpMethod::Post, QStringLiteral("/chat/group/create"),
                                               {{QStringLiteral("name"), name},
                                                {QStringLiteral("groupUserList"), groupUserList.toVariantList()},
                                                {QStringLiteral("imUserId"), sessionImUserId().toLongLong()},
                                                {QStringLiteral("groupProfilePhoto"), groupProfilePhoto}},
                                               OVRINModelClass{}, std::move(completionBlock));
}

// Takes the new members as objects, unlike the removal below, which needs only their ids. The
// session's identity is sent as the one adding them.
ZQHTask OVRINChatNetServicezqv::ovrin_addMemberWithGroupId(const QString& groupId, const QJsonArray& groupUserList,
                                                           Completion completionBlock) {
    return OVRINBaseNetServicezqv::requestJson(HttpMethod::Post, QStringLiteral("/chat/group/addMember"),
                                               {{QStringLiteral("groupId"), groupId},
                                                {QStringLiteral("groupUserList"), groupUserList.toVariantList()},
                                                {QStringLiteral("imUserId"), sessionImUserId()}},
                                               OVRINModelClass{}, std::move(completionBlock));
}

// Sends the group id alone, without an acting identity. For one member leaving there is
// ovrin_exitGroupWithWithGroupId().
ZQHTask OVRINChatNetServicezqv::ovrin_deleteGroupWithGroupId(const QString& groupId, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Delete, QStringLiteral("/chat/group/delete"),
                                           {{QStringLiteral("groupId"), groupId}}, OVRINModelClass{},
                                           std::move(completionBlock));
}

// Members are named by IM user id, joined as "4,8" for {"4", "8"}. The role change further down
// names them by member record id instead, so the two lists are not interchangeable.
ZQHTask OVRINChatNetServicezqv::ovrin_deleteMemberWithGroupId(const QString& groupId, const QStringList& imUserIds,
                                                              Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Delete, QStringLiteral("/chat/group/deleteMember"),
        {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserIds"), joinedIds(imUserIds)}}, OVRINModelClass{},
        std::move(completionBlock));
}

// Takes the leaving identity from the caller rather than the session, so the caller must make sure
// it is the intended one.
ZQHTask OVRINChatNetServicezqv::ovrin_exitGroupWithWithGroupId(const QString& groupId, const QString& imUserId,
                                                               Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Delete, QStringLiteral("/chat/group/exit"),
        {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserId"), imUserId}}, OVRINModelClass{},
        std::move(completionBlock));
}

// Both sides are sent: imUserIdFrom is the one asking and imUserIdTo the member asked about, so
// their order matters.
ZQHTask OVRINChatNetServicezqv::ovrin_getGroupMemberInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                       const QString& groupId,
                                                                       const QString& imUserIdFrom,
                                                                       const QString& imUserIdTo,
                                                                       Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/group/memberInfo"),
                                           {{QStringLiteral("groupId"), groupId},
                                            {QStringLiteral("imUserIdFrom"), imUserIdFrom},
                                            {QStringLiteral("imUserIdTo"), imUserIdTo}},
                                           modelClass, std::move(completionBlock));
}

// Pages through the members as seen by the session's identity. Filters go into `extra`.
ZQHTask OVRINChatNetServicezqv::ovrin_getGroupMemberListWithModelClass(const OVRINModelClass& modelClass,
                                                                       const QString& groupId, qint64 pageNo,
                                                                       qint64 pageSize, const QVariantMap& extra,
                                                                       Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("groupId"), groupId);
    params.insert(QStringLiteral("imUserId"), sessionImUserId());
    // Merged last, so a filter named like a paging key or "imUserId" would replace the value set
    // above.
    mergeExtra(params, extra);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/group/memberList"), params,
                                           modelClass, std::move(completionBlock));
}

// Sends no identity, only the group and the page, unlike the member list above.
ZQHTask OVRINChatNetServicezqv::ovrin_getCanAddUserListWithModelClass(const OVRINModelClass& modelClass,
                                                                      const QString& groupId, qint64 pageNo,
                                                                      qint64 pageSize, Completion completionBlock) {
    QVariantMap params = pageOf(pageNo, pageSize);
    params.insert(QStringLiteral("groupId"), groupId);
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/group/canAddUserList"), params,
                                           modelClass, std::move(completionBlock));
}

// Reads the settings one identity has in a group. The update below takes a member record id
// instead of this pair of ids.
ZQHTask OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                    const QString& groupId, const QString& imUserId,
                                                                    Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/chat/group/setInfo"),
        {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserId"), imUserId}}, modelClass,
        std::move(completionBlock));
}

// The member is named by record id alone, and the four flags go out in every call, so unchanged
// ones must be passed with their current values. They are adjacent bools in the order mute,
// onlyReceiveAdmin, stickyTop, banned, and swapping two still compiles.
ZQHTask OVRINChatNetServicezqv::ovrin_updateGroupSetInfoWithGroupMemberRecordId(const QString& groupMemberRecordId,
                                                                                bool mute, bool onlyReceiveAdmin,
                                                                                bool stickyTop, bool banned,
                                                                                Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/group/updateSetInfo"),
                                           {{QStringLiteral("groupMemberRecordId"), groupMemberRecordId},
                                            {QStringLiteral("mute"), mute},
                                            {QStringLiteral("onlyReceiveAdmin"), onlyReceiveAdmin},
                                            {QStringLiteral("stickyTop"), stickyTop},
                                            {QStringLiteral("banned"), banned}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Changes the group itself rather than one member's settings. The request holds just the fields
// given in `params`, so a new name can be sent without repeating the avatar.
ZQHTask OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(const QString& groupId, const QVariantMap& params,
                                                                 Completion completionBlock) {
    QVariantMap all{{QStringLiteral("groupId"), groupId}};
    // The group id is put in first, so a "groupId" key in `params` would win over the argument.
    mergeExtra(all, params);
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/group/info/update"), all,
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Changes the ban alone, naming the member by group and IM user id. Unlike
// ovrin_updateGroupSetInfoWithGroupMemberRecordId(), it needs neither the record id nor the other
// flags.
ZQHTask OVRINChatNetServicezqv::ovrin_updateBannedStatusWithGroupId(const QString& groupId, const QString& imUserId,
                                                                    bool banned, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/group/updateBannedStatus"),
                                           {{QStringLiteral("groupId"), groupId},
                                            {QStringLiteral("imUserId"), imUserId},
                                            {QStringLiteral("banned"), banned}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Takes the same two ids as the update above. No model class is passed, so the caller has to read
// the status from the plain answer.
ZQHTask OVRINChatNetServicezqv::ovrin_getBannedStatusWithGroupId(const QString& groupId, const QString& imUserId,
                                                                 Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/chat/group/getBannedStatus"),
        {{QStringLiteral("groupId"), groupId}, {QStringLiteral("imUserId"), imUserId}}, OVRINModelClass{},
        std::move(completionBlock));
}

// Gives one role to several members at once, so members with different new roles need separate
// calls. The value of `roleId` is sent under the key roleLevel, and the members are named by
// record id.
ZQHTask OVRINChatNetServicezqv::ovrin_updateMemberRoleWithGroupMemberRecordIds(const QStringList& groupMemberRecordIds,
                                                                               const QString& roleId,
                                                                               const QString& groupId,
                                                                               Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/group/updateGroupMemberRole"),
                                           {{QStringLiteral("groupMemberRecordIds"), joinedIds(groupMemberRecordIds)},
                                            {QStringLiteral("roleLevel"), roleId},
                                            {QStringLiteral("groupId"), groupId}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Reads the categories of the identity passed in. Several of the changes below use the session's
// identity instead, so a caller passing another one here would list and change different sets.
ZQHTask OVRINChatNetServicezqv::ovrin_getChatCategoryListWithModelClass(const OVRINModelClass& modelClass,
                                                                        const QString& imUserId,
                                                                        Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/chat/chatCategory/list"),
                                           {{QStringLiteral("imUserId"), imUserId}}, modelClass,
                                           std::move(completionBlock));
}

// Starts from chats rather than a category: several chat ids, joined with commas, are asked about
// in one request.
ZQHTask OVRINChatNetServicezqv::ovrin_getChatCategoryInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                        const QStringList& chatIds,
                                                                        const QString& imUserId,
                                                                        Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Get, QStringLiteral("/chat/chatCategory/info"),
        {{QStringLiteral("chatIds"), joinedIds(chatIds)}, {QStringLiteral("imUserId"), imUserId}}, modelClass,
        std::move(completionBlock));
}

// Creates the category together with its first chats. With no chats chosen, chatIds is still sent,
// as an empty text.
ZQHTask OVRINChatNetServicezqv::ovrin_addChatCategoryWithChatIds(const QStringList& chatIds, const QString& imUserId,
                                                                 const QString& name, Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/chatCategory/add"),
                                           {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                                            {QStringLiteral("imUserId"), imUserId},
                                            {QStringLiteral("name"), name}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Changes the name only; membership is handled by the add, update and remove methods below. No
// identity is sent.
ZQHTask OVRINChatNetServicezqv::ovrin_updateChatCategoryWithChatCategoryId(const QString& chatCategoryId,
                                                                           const QString& name,
                                                                           Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Put, QStringLiteral("/chat/chatCategory/update"),
        {{QStringLiteral("name"), name}, {QStringLiteral("chatCategoryId"), chatCategoryId}}, OVRINModelClass{},
        std::move(completionBlock));
}

// Takes just the category id from the caller and adds the session's identity, which the rename
// above does not send.
ZQHTask OVRINChatNetServicezqv::ovrin_deleteChatCategoryWithChatCategoryId(const QString& chatCategoryId,
                                                                           Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(
        HttpMethod::Delete, QStringLiteral("/chat/chatCategory/delete"),
        {{QStringLiteral("chatCategoryId"), chatCategoryId}, {QStringLiteral("imUserId"), sessionImUserId()}},
        OVRINModelClass{}, std::move(completionBlock));
}

// The position in the list is the new order: {"3", "1", "2"} is sent as "3,1,2". Nothing is sorted
// or completed here, so the caller should pass the whole list in the order to be shown.
ZQHTask OVRINChatNetServicezqv::ovrin_updateSortWithChatCategoryIdList(const QStringList& chatCategoryIdList,
                                                                       Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/chatCategory/updateSort"),
                                           {{QStringLiteral("chatCategoryIdList"), joinedIds(chatCategoryIdList)}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Can put several chats into several categories. Only the chat ids are joined here;
// chatCategoryIds is a ready-made text, so a caller with more than one category joins them itself.
ZQHTask OVRINChatNetServicezqv::ovrin_addChatWithChatCategoryId(const QString& chatCategoryIds,
                                                                const QStringList& chatIds,
                                                                Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/chat/chatCategory/addChat"),
                                           {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                                            {QStringLiteral("chatCategoryIds"), chatCategoryIds},
                                            {QStringLiteral("imUserId"), sessionImUserId()}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Takes one category under the singular key chatCategoryId and goes out as PUT, whereas adding
// uses POST and the plural key. Keep the key names apart when changing either method.
ZQHTask OVRINChatNetServicezqv::ovrin_updateChatWithChatCategoryId(const QString& chatCategoryId,
                                                                   const QStringList& chatIds,
                                                                   Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/chat/chatCategory/updateChat"),
                                           {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                                            {QStringLiteral("chatCategoryId"), chatCategoryId},
                                            {QStringLiteral("imUserId"), sessionImUserId()}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

// Sends the same parameters as the update above to another path with DELETE. It takes chats out of
// one category; deleting the chats themselves is done by ovrin_deleteChatWithChatIds().
ZQHTask OVRINChatNetServicezqv::ovrin_deleteChatWithChatCategoryId(const QString& chatCategoryId,
                                                                   const QStringList& chatIds,
                                                                   Completion completionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Delete, QStringLiteral("/chat/chatCategory/removeChat"),
                                           {{QStringLiteral("chatIds"), joinedIds(chatIds)},
                                            {QStringLiteral("chatCategoryId"), chatCategoryId},
                                            {QStringLiteral("imUserId"), sessionImUserId()}},
                                           OVRINModelClass{}, std::move(completionBlock));
}

#include "live/core/service/OVRINLivingNetServicezqv.h"

#include "foundation/util/NSObject+JSON.h"

ZQHTask OVRINLivingNetServicezqv::inMicUser(const OVRINModelClass& modelClass, const QString& roomId,
                                            Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/live/getInMicUser"), {{QStringLiteral("roomId"), roomId}},
                   modelClass, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::getWaitMicCountWithRoomId(const QString& roomId, Completion completionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/live/getWaitMicCount"), {{QStringLiteral("roomId"), roomId}},
                   OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::handleMicWithType(MicOperation type, const QString& micRecordIdOrRoomId,
                                                    Completion completionBlock) {
    QString path;
    QString key = QStringLiteral("micRecordId");
    switch (type) {
    case MicOperation::Accept:
        path = QStringLiteral("/live/mic/accept");
        break;
    case MicOperation::Apply:
        path = QStringLiteral("/live/mic/apply");
        key = QStringLiteral("roomId");
        break;
    case MicOperation::Cancel:
        path = QStringLiteral("/live/mic/cancel");
        break;
    case MicOperation::End:
        path = QStringLiteral("/live/mic/end");
        break;
    case MicOperation::Reject:
        path = QStringLiteral("/live/mic/reject");
        break;
    }
    if (path.isEmpty())
        return nullptr;
    return request(HttpMethod::Post, path, {{key, micRecordIdOrRoomId}}, OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::sendGiftWithRoomId(const QString& roomId, qint64 giftCount, qint64 giftId,
                                                     Completion completionBlock, const QString& idempotencyKey) {
    return request(HttpMethod::Post, QStringLiteral("/live/gift"),
                   assembleAccountWithParms({{QStringLiteral("roomId"), roomId},
                                             {QStringLiteral("giftCount"), giftCount},
                                             {QStringLiteral("giftId"), giftId}}),
                   OVRINModelClass{}, std::move(completionBlock), idempotencyKey);
}

ZQHTask OVRINLivingNetServicezqv::ovrin_addPageviewsWithRecordId(qint64 recordId, Completion completionBlock) {
    return request(HttpMethod::Post, QStringLiteral("/live/addPageviews"), {{QStringLiteral("recordId"), recordId}},
                   OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::subscribeWithId(qint64 columnId, bool flag, Completion completionBlock) {
    return request(HttpMethod::Post, QStringLiteral("/live/orderColumn"),
                   {{QStringLiteral("columnId"), columnId}, {QStringLiteral("orderFlag"), flag}}, OVRINModelClass{},
                   std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::playbackList(const OVRINModelClass& modelClass, qint64 pageNo, qint64 pageSize,
                                               const QString& columnId, Completion completionBlock) {
    QVariantMap parms{{QStringLiteral("pageNo"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
    if (!columnId.isNull())
        parms.insert(QStringLiteral("columnId"), columnId);
    return request(HttpMethod::Get, QStringLiteral("/live/playbackList"), parms, modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::hosterMessageList(const OVRINModelClass& modelClass, const QString& roomId,
                                                    const QString& length, const QString& msgId,
                                                    Completion completionBlock) {
    QVariantMap parms{{QStringLiteral("roomId"), roomId}, {QStringLiteral("length"), length}};
    if (!msgId.isEmpty())
        parms.insert(QStringLiteral("id"), msgId);
    return request(HttpMethod::Get, QStringLiteral("/im/houseMasterList"), parms, modelClass,
                   std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::sendChatMsgWithRoomId(const QString& roomId, const QString& content,
                                                        const QString& messageType, Completion completionBlock) {
    QVariantMap parms{{QStringLiteral("roomId"), roomId},
                      {QStringLiteral("messageType"), messageType.isNull() ? QStringLiteral("TEXT") : messageType}};
    if (!content.isEmpty())
        parms.insert(QStringLiteral("content"), content);
    return request(HttpMethod::Post, QStringLiteral("/im/sendMsg"), parms, OVRINModelClass{},
                   std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::getIsHoster(Completion completion) {
    return request(HttpMethod::Get, QStringLiteral("/im/houseMasterFlag"), assembleAccountWithParms({}),
                   OVRINModelClass{}, std::move(completion));
}

ZQHTask OVRINLivingNetServicezqv::ovrin_receiveWatchRewardWithRecordId(const QString& recordId, const QString& time,
                                                                       Completion completionBlock,
                                                                       const QString& idempotencyKey) {
    return request(HttpMethod::Post, QStringLiteral("/live/receiveWatchReward"),
                   {{QStringLiteral("recordId"), orEmpty(recordId)}, {QStringLiteral("time"), time}}, OVRINModelClass{},
                   std::move(completionBlock), idempotencyKey);
}

ZQHTask OVRINLivingNetServicezqv::ovrin_repeatSupportWithRecordId(const QString& recordId, Completion completionBlock) {
    return request(HttpMethod::Post, QStringLiteral("/live/repeatSupport"),
                   {{QStringLiteral("recordId"), orEmpty(recordId)}}, OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(const QVariantList& answerList,
                                                                   const QString& recordId, Completion completionBlock) {
    return request(
        HttpMethod::Post, QStringLiteral("/live/submitAnswer"),
        {{QStringLiteral("recordId"), orEmpty(recordId)}, {QStringLiteral("answerList"), qj_JSONString(answerList)}},
        OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::ovrin_uploadLiveInfoWithDirection(const QString& direction, const QString& recordId,
                                                                    const QString& time, Completion completionBlock) {
    return request(HttpMethod::Post, QStringLiteral("/live/uploadLiveInfo"),
                   {{QStringLiteral("recordId"), orEmpty(recordId)},
                    {QStringLiteral("direction"), direction},
                    {QStringLiteral("time"), time}},
                   OVRINModelClass{}, std::move(completionBlock));
}

ZQHTask OVRINLivingNetServicezqv::ovrin_finishWatchLivingMission(Completion completionBlock) {
    return request(HttpMethod::Post, QStringLiteral("/mission/finishViewMission"),
                   {{QStringLiteral("missionName"), QStringLiteral("WATCH_LIVE")}}, OVRINModelClass{},
                   std::move(completionBlock));
}

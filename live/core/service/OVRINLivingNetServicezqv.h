#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>
#include <QVariantList>

// The live rooms' microphone operations; each has its path and sends its second argument
// under its own key.
enum class MicOperation : unsigned {
    Accept = 1, // "/live/mic/accept"  micRecordId: accept an invitation
    Apply = 2,  // "/live/mic/apply"   roomId: apply for the microphone
    Cancel = 3, // "/live/mic/cancel"  micRecordId: withdraw one's application
    End = 4,    // "/live/mic/end"     micRecordId: end one's turn as co-host
    Reject = 5, // "/live/mic/reject"  micRecordId: reject an invitation
};

// Every HTTP call of the live rooms: records and lists, the room token, gifts, the
// co-host microphone, likes, presence, watch rewards, the quiz and the room chat. No
// state; completions get the envelope on the main thread. The calls that carry the
// current trading account ("accountId", when there is one) are the live-now list, the
// host flag and gift sending. Calls with a model type map `data` onto it.
class OVRINLivingNetServicezqv : public OVRINBaseNetServicezqv {
public:
    template <class Model>
    static ZQHTask getInMicUserWithRoomId(const QString& roomId, Completion completionBlock) {
        return inMicUser(OVRINModelClass::of<Model>(), roomId, std::move(completionBlock));
    }
    // `data`: the number of viewers waiting for the microphone.
    static ZQHTask getWaitMicCountWithRoomId(const QString& roomId, Completion completionBlock);
    // An operation outside the list sends nothing, calls nothing and answers no task. For
    // an application `data` holds "micRecordId".
    static ZQHTask handleMicWithType(MicOperation type, const QString& micRecordIdOrRoomId, Completion completionBlock);
    template <class Model>
    static ZQHTask getGiftListWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/giftList"), {}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    // Carries the key of the gift (one per combo of Send taps) when given (OVRINIdempotencyKeyzqv).
    static ZQHTask sendGiftWithRoomId(const QString& roomId, qint64 giftCount, qint64 giftId,
                                      Completion completionBlock, const QString& idempotencyKey = QString());
    template <class Model>
    static ZQHTask getZegoTokenWithClass(Completion completion) {
        return request(HttpMethod::Get, QStringLiteral("/live/zegoToken"), {}, OVRINModelClass::of<Model>(),
                       std::move(completion));
    }
    static ZQHTask ovrin_addPageviewsWithRecordId(qint64 recordId, Completion completionBlock);
    // The column list goes with no parameters at all.
    template <class Model>
    static ZQHTask ovrin_broadcastWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/columnList"), {}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    template <class Model>
    static ZQHTask ovrin_livingListWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/livingList"), assembleAccountWithParms({}),
                       OVRINModelClass::of<Model>(), std::move(completionBlock));
    }
    static ZQHTask subscribeWithId(qint64 columnId, bool flag, Completion completionBlock);
    // "columnId" goes only when it is not null (an empty text is sent as it is).
    template <class Model>
    static ZQHTask ovrin_playbackListWithModelClass(qint64 pageNo, qint64 pageSize, const QString& columnId,
                                                   Completion completionBlock) {
        return playbackList(OVRINModelClass::of<Model>(), pageNo, pageSize, columnId, std::move(completionBlock));
    }
    template <class Model>
    static ZQHTask ovrin_recordDetailWithModelClass(qint64 recordId, Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/recordDetail"), {{QStringLiteral("recordId"), recordId}},
                       OVRINModelClass::of<Model>(), std::move(completionBlock));
    }
    template <class Model>
    static ZQHTask ovrin_lastChatListWithModelClass(const QString& roomId, const QString& length,
                                                    Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/im/lastList"),
                       {{QStringLiteral("roomId"), roomId}, {QStringLiteral("length"), length}},
                       OVRINModelClass::of<Model>(), std::move(completionBlock));
    }
    // "id" only when present and not empty.
    template <class Model>
    static ZQHTask ovrin_hosterMessageList(const QString& roomId, const QString& length, const QString& msgId,
                                           Completion completionBlock) {
        return hosterMessageList(OVRINModelClass::of<Model>(), roomId, length, msgId, std::move(completionBlock));
    }
    // "content" only when present and not empty; the type "TEXT" when none is given.
    static ZQHTask sendChatMsgWithRoomId(const QString& roomId, const QString& content, const QString& messageType,
                                         Completion completionBlock);
    // `data`: whether the user is a host (house master) of the chatroom.
    static ZQHTask getIsHoster(Completion completion);
    template <class Model>
    static ZQHTask ovrin_getQuestionListWithModelClass(const QString& recordId, Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/questionList"),
                       {{QStringLiteral("recordId"), orEmpty(recordId)}}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    // With the key of the user's claim when given (OVRINIdempotencyKeyzqv).
    static ZQHTask ovrin_receiveWatchRewardWithRecordId(const QString& recordId, const QString& time,
                                                        Completion completionBlock,
                                                        const QString& idempotencyKey = QString());
    static ZQHTask ovrin_repeatSupportWithRecordId(const QString& recordId, Completion completionBlock);
    template <class Model>
    static ZQHTask ovrin_rewardProgressWithModelClass(const QString& recordId, Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/rewardProgress"),
                       {{QStringLiteral("recordId"), orEmpty(recordId)}}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    // The answers go as JSON text under "answerList".
    static ZQHTask ovrin_submitAnswerWithAnswerList(const QVariantList& answerList, const QString& recordId,
                                                    Completion completionBlock);
    static ZQHTask ovrin_uploadLiveInfoWithDirection(const QString& direction, const QString& recordId,
                                                     const QString& time, Completion completionBlock);
    template <class Model>
    static ZQHTask ovrin_liveIndexInfoWithModelClass(Completion completionBlock) {
        return request(HttpMethod::Get, QStringLiteral("/live/indexInfo"), {}, OVRINModelClass::of<Model>(),
                       std::move(completionBlock));
    }
    // Reports the "WATCH_LIVE" mission.
    static ZQHTask ovrin_finishWatchLivingMission(Completion completionBlock);

    static ZQHTask inMicUser(const OVRINModelClass& modelClass, const QString& roomId, Completion completionBlock);
    static ZQHTask playbackList(const OVRINModelClass& modelClass, qint64 pageNo, qint64 pageSize,
                               const QString& columnId, Completion completionBlock);
    static ZQHTask hosterMessageList(const OVRINModelClass& modelClass, const QString& roomId, const QString& length,
                                     const QString& msgId, Completion completionBlock);

private:
    // An absent record id goes as the empty text.
    static QString orEmpty(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }
};

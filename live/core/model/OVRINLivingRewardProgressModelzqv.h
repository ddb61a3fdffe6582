#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

// One watch-reward step of a record: the cash back it pays, whether it can be received
// ("UN_RECEIVE", "CAN_RECEIVE", "RECEIVED") and the watching minutes it takes.
struct OVRINLivingRewardProgressListModelzqv : OVRINBaseModelzqv {
    QString rewardCashBack;
    QString status;
    qint64 time = 0;

    OVRIN_MODEL(OVRINLivingRewardProgressListModelzqv, OVRIN_FIELD(rewardCashBack), OVRIN_FIELD(status),
                OVRIN_FIELD(time))
};

// One user's watch-reward progress for a record: the steps in threshold order, the
// milliseconds watched, the quiz's cash back once won (non-empty once answered), the
// right answers and the cash back the quiz offers (empty: the record has no quiz).
struct OVRINLivingRewardProgressModelzqv : OVRINBaseModelzqv {
    QList<OVRINLivingRewardProgressListModelzqv> rewardList;
    qint64 totalWatchTime = 0;
    QString answerRewardCashback;
    qint64 trueAnswerCount = 0;
    QString questionReward;

    OVRIN_MODEL(OVRINLivingRewardProgressModelzqv, OVRIN_FIELD(rewardList), OVRIN_FIELD(totalWatchTime),
                OVRIN_FIELD(answerRewardCashback), OVRIN_FIELD(trueAnswerCount), OVRIN_FIELD(questionReward))

    // Whole seconds watched.
    qint64 u_totalWatchTime() const { return totalWatchTime / 1000; }
};

namespace live_reward_status {
inline const QString kUnReceive = QStringLiteral("UN_RECEIVE");
inline const QString kCanReceive = QStringLiteral("CAN_RECEIVE");
inline const QString kReceived = QStringLiteral("RECEIVED");
} // namespace live_reward_status

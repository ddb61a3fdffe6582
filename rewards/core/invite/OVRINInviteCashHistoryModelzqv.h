#pragma once

// The referral cash history: one month ("/activity/invite/historyStatistics") and the
// month's reward payments ("/activity/invite/rewardFlow"), which the history row loads
// the first time it unfolds and keeps.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>
#include <optional>

struct OVRINInviteCashHistoryRewardFlowModelzqv : OVRINBaseModelzqv {
    double createTime = 0; // ms since 1970
    QString money;
    QString receiveWay;    // "AUTO" for an automatic payment

    OVRIN_MODEL(OVRINInviteCashHistoryRewardFlowModelzqv, OVRIN_FIELD(createTime), OVRIN_FIELD(money),
                OVRIN_FIELD(receiveWay))
};

struct OVRINInviteCashHistoryModelzqv : OVRINBaseModelzqv {
    QString cash;
    QString statisticsDate; // ms since 1970, digit text
    QString tradeUserCount;
    QString volume;
    // Kept by the page, not sent: unfolded, and the month's payments once loaded.
    bool u_unfold = false;
    std::optional<QList<OVRINInviteCashHistoryRewardFlowModelzqv>> u_flows;

    OVRIN_MODEL(OVRINInviteCashHistoryModelzqv, OVRIN_FIELD(cash), OVRIN_FIELD(statisticsDate),
                OVRIN_FIELD(tradeUserCount), OVRIN_FIELD(volume))
};

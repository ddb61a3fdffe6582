#pragma once

// One entry of the reward broadcast ("/activity/invite/rewardFlowBroadcast"): somebody's
// recent referral reward.

#include "foundation/util/OVRINBaseModelzqv.h"
#include "platform/ui/view/AttributedString.h"

#include <QString>

struct OVRINInviteRewardFlowModelzqv : OVRINBaseModelzqv {
    double createTime = 0;
    QString mobile;
    QString nickname;
    QString money;
    QString profilePhoto;

    OVRIN_MODEL(OVRINInviteRewardFlowModelzqv, OVRIN_FIELD(createTime), OVRIN_FIELD(mobile), OVRIN_FIELD(nickname),
                OVRIN_FIELD(money), OVRIN_FIELD(profilePhoto))

    // The broadcast line: nickname, masked phone, a blank and "+" with the amount, the
    // amount in its own colour and number font. Built on every read.
    platform::AttributedString u_attr() const;
    // The amount part of the line ("+" and the money text).
    QString moneyText() const;
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QList>
#include <QString>

// One cashback tier of copying: copies of startVolume to endVolume lots (both included)
// earn the reward, in the account currency. Lots and money are decimal texts.
struct OVRINGeniusFollowBonusModelzqv : OVRINBaseModelzqv {
    QString startVolume;
    QString endVolume;
    QString reward;

    OVRIN_MODEL(OVRINGeniusFollowBonusModelzqv, OVRIN_FIELD(startVolume), OVRIN_FIELD(endVolume), OVRIN_FIELD(reward))

    // The cashback of a copy of these lots: the first tier (in the order given) whose range
    // holds them; above every tier seen the reward of the tier with the largest end; "0"
    // below the first tier, in a gap between tiers and without tiers. Compared exactly.
    static QString rewardForLots(const QList<OVRINGeniusFollowBonusModelzqv>& tiers, const QString& lots);
};

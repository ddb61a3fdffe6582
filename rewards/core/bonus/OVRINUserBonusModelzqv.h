#pragma once

// The user's bonus ("cashback") summary as "/activity/bonus/bonusInfo" answers it. Every
// field is text as the server sends it (amounts decimal text, counts digit text); a
// missing key stays null, the views supply their own defaults.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINUserBonusModelzqv : OVRINBaseModelzqv {
    QString bonus;               // available to the user
    QString convertibleBonus;    // can be exchanged now
    QString cumulativeHandMonth; // lots traded this month
    QString exchangeRestCount;   // exchanges still allowed
    QString friendBonus;
    QString friendCount;
    QString myBonus;             // earned by the user
    QString stageMoney;          // amount of the current stage
    QString withdrawBonus;       // already received

    OVRIN_MODEL(OVRINUserBonusModelzqv, OVRIN_FIELD(bonus), OVRIN_FIELD(convertibleBonus),
                OVRIN_FIELD(cumulativeHandMonth), OVRIN_FIELD(exchangeRestCount), OVRIN_FIELD(friendBonus),
                OVRIN_FIELD(friendCount), OVRIN_FIELD(myBonus), OVRIN_FIELD(stageMoney), OVRIN_FIELD(withdrawBonus))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The limited-time activity's details: the most cash bonus one user collects, what the
// user has collected, and the activity's start and end (milliseconds as text).
struct OVRINLimitedTimeActivityInfoModelzqv : OVRINBaseModelzqv {
    QString cashBonusLimit;
    QString acquiredCashBonus;
    QString startTime;
    QString endTime;

    OVRIN_MODEL(OVRINLimitedTimeActivityInfoModelzqv, OVRIN_FIELD(cashBonusLimit), OVRIN_FIELD(acquiredCashBonus),
                OVRIN_FIELD(startTime), OVRIN_FIELD(endTime))
};

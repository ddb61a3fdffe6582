#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One recent deposit of another user, for the activity page's ticker: `money` as the
// server wrote it, `orderTime` in milliseconds as text, `time` minutes ago when there is
// no order time.
struct OVRINFirstDepositHistoryModelzqv : OVRINBaseModelzqv {
    QString icon;
    QString money;
    QString name;
    QString time;
    QString orderTime;

    OVRIN_MODEL(OVRINFirstDepositHistoryModelzqv, OVRIN_FIELD(icon), OVRIN_FIELD(money), OVRIN_FIELD(name),
                OVRIN_FIELD(time), OVRIN_FIELD(orderTime))
};

#pragma once

// One bonus record of the paged list "/activity/bonus/bonusRecord". All text.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINUserBonusRecordModelzqv : OVRINBaseModelzqv {
    QString createTime;
    QString expireTime; // ms since 1970, digit text
    QString id;
    QString money;      // signed decimal text; negative for a deduction
    QString source;
    QString type;       // the record's display title
    QString status;     // "TIMEOUT" once expired
    QString surplus;    // what is left of it

    OVRIN_MODEL(OVRINUserBonusRecordModelzqv, OVRIN_FIELD(createTime), OVRIN_FIELD(expireTime), OVRIN_FIELD(id),
                OVRIN_FIELD(money), OVRIN_FIELD(source), OVRIN_FIELD(type), OVRIN_FIELD(status), OVRIN_FIELD(surplus))
};

// One bonus exchange (withdrawal of bonus into the account), "/activity/bonus/exchangeRecord".
struct OVRINUserBonusWithdrawalRecordModelzqv : OVRINBaseModelzqv {
    QString createTime; // ms since 1970, digit text
    QString id;
    QString money;
    QString status;
    QString statusText; // worded by the server

    OVRIN_MODEL(OVRINUserBonusWithdrawalRecordModelzqv, OVRIN_FIELD(createTime), OVRIN_FIELD(id), OVRIN_FIELD(money),
                OVRIN_FIELD(status), OVRIN_FIELD(statusText))
};

#pragma once

// One class for the month's summary ("/activity/invite/monthInviterInfo") and for each
// invited friend of a month ("/activity/invite/monthInviteesList"). Names and phones of
// friends arrive masked.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINInviterDataMonthModelzqv : OVRINBaseModelzqv {
    bool doubleFlag = false;
    qint64 inviteSuccess = 0;
    qint64 registerDays = 0;
    QString inviterCash; // extra included
    QString extraCash;
    QString mobile;
    QString monthCanReceiveCash;
    QString monthReceivedCash;
    QString monthTotalCash;
    QString name;
    QString nickname;
    QString profilePhoto;
    QString totalCash;
    QString volume;

    OVRIN_MODEL(OVRINInviterDataMonthModelzqv, OVRIN_FIELD(doubleFlag), OVRIN_FIELD(inviteSuccess),
                OVRIN_FIELD(registerDays), OVRIN_FIELD(inviterCash), OVRIN_FIELD(extraCash), OVRIN_FIELD(mobile),
                OVRIN_FIELD(monthCanReceiveCash), OVRIN_FIELD(monthReceivedCash), OVRIN_FIELD(monthTotalCash),
                OVRIN_FIELD(name), OVRIN_FIELD(nickname), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(totalCash),
                OVRIN_FIELD(volume))
};

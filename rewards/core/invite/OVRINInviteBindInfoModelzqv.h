#pragma once

// The signed-in user's binding to the inviter ("/activity/invite/bindInfo").

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

struct OVRINInviteBindInfoModelzqv : OVRINBaseModelzqv {
    QString bindDays;
    QString cash;
    QString monthVolume;
    QString nickname; // the inviter's

    OVRIN_MODEL(OVRINInviteBindInfoModelzqv, OVRIN_FIELD(bindDays), OVRIN_FIELD(cash), OVRIN_FIELD(monthVolume),
                OVRIN_FIELD(nickname))
};

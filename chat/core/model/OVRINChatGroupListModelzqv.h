#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A group contact entry; no request returns it.
struct OVRINChatGroupListModelzqv : OVRINBaseModelzqv {
    qint64 id = 0;
    qint64 imUserId = 0;
    QString nickname;
    QString profilePhoto;

    OVRIN_MODEL(OVRINChatGroupListModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(imUserId), OVRIN_FIELD(nickname),
                OVRIN_FIELD(profilePhoto))
};

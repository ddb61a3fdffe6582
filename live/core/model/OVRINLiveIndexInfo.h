#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The answer of the live index information: the room on air first.
struct OVRINLiveIndexInfo : OVRINBaseModelzqv {
    QString id;
    QString liveTeacherAvatar;
    QString status;

    OVRIN_MODEL(OVRINLiveIndexInfo, OVRIN_FIELD(id), OVRIN_FIELD(liveTeacherAvatar), OVRIN_FIELD(status))
};

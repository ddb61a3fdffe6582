#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A gift of the room's gift list.
struct OVRINZegoLiveGiftModel : OVRINBaseModelzqv {
    qint64 id = 0;
    QString name;
    QString icon;      // image address
    QString amount;
    QString type;
    bool animation = false;
    QString fileUrl;   // animation file address
    qint64 displayTime = 0;
    QString style;

    OVRIN_MODEL(OVRINZegoLiveGiftModel, OVRIN_FIELD(id), OVRIN_FIELD(name), OVRIN_FIELD(icon), OVRIN_FIELD(amount),
                OVRIN_FIELD(type), OVRIN_FIELD(animation), OVRIN_FIELD(fileUrl), OVRIN_FIELD(displayTime),
                OVRIN_FIELD(style))
};

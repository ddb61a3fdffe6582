#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One item of the emoji panel: a standard emoji (`code`, its escaped text as the emoji
// table holds it) or a custom expression (`face_id`, the code put into the message text,
// and `face_name`, its picture).
struct OVRINEmotionzqv : OVRINBaseModelzqv {
    QString face_name;
    QString face_id;
    QString code;

    // Equal when the picture names are equal, or else when the codes are; a missing text
    // equals nothing.
    bool isEqual(const OVRINEmotionzqv& other) const {
        if (!face_name.isNull() && !other.face_name.isNull())
            return face_name == other.face_name;
        return !code.isNull() && !other.code.isNull() && code == other.code;
    }
    bool operator==(const OVRINEmotionzqv& other) const { return isEqual(other); }

    OVRIN_MODEL(OVRINEmotionzqv, OVRIN_FIELD(face_name), OVRIN_FIELD(face_id), OVRIN_FIELD(code))
};

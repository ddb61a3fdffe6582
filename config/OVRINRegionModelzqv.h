#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A region: two-letter country code, display name and international dialling code.
struct OVRINRegionModelzqv : OVRINBaseModelzqv {
    QString code;
    QString desc;
    QString phoneCode;

    OVRIN_MODEL(OVRINRegionModelzqv, OVRIN_FIELD(code), OVRIN_FIELD(desc), OVRIN_FIELD(phoneCode))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One page of the AI tracking pager: its localised title and its tracking type.
struct OVRINTrackingTypeModelzqv : OVRINBaseModelzqv {
    QString title;
    QString type;
    bool isSelected = false;

    OVRIN_MODEL(OVRINTrackingTypeModelzqv, OVRIN_FIELD(title), OVRIN_FIELD(type), OVRIN_FIELD(isSelected))
};

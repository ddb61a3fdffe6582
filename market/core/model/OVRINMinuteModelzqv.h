#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One point of a symbol's mini chart: close, high, low and open as decimal texts and the
// minute's start in milliseconds since 1970.
struct OVRINMinuteModelzqv : OVRINBaseModelzqv {
    QString c;
    QString h;
    QString l;
    QString o;
    double t = 0;

    OVRIN_MODEL(OVRINMinuteModelzqv, OVRIN_FIELD(c), OVRIN_FIELD(h), OVRIN_FIELD(l), OVRIN_FIELD(o), OVRIN_FIELD(t))
};

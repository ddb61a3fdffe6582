#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

// A server configuration flag; nothing reads it yet.
struct OVRINConfigModelzqv : OVRINBaseModelzqv {
    bool showTrade = false;

    OVRIN_MODEL(OVRINConfigModelzqv, OVRIN_FIELD(showTrade))
};

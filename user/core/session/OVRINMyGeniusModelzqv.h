#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

// The signed-in user's own copy-trading flags, the data of GET "/follow/master/mine".
struct OVRINMyGeniusModelzqv : OVRINBaseModelzqv {
    bool master = false;          // the user is a genius
    bool autoFollowFlag = false;  // quick copy is on
    bool tradeDataFlag = false;   // the user lets the trading data be shown

    OVRIN_MODEL(OVRINMyGeniusModelzqv, OVRIN_FIELD(master), OVRIN_FIELD(autoFollowFlag), OVRIN_FIELD(tradeDataFlag))
};

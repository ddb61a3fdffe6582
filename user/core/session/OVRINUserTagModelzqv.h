#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

// The user's progress tags, the data of GET "/user/tag".
struct OVRINUserTagModelzqv : OVRINBaseModelzqv {
    bool finishFirstDeposit = false;
    bool openLiveAccount = false;

    OVRIN_MODEL(OVRINUserTagModelzqv, OVRIN_FIELD(finishFirstDeposit), OVRIN_FIELD(openLiveAccount))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

// The first-deposit activity's details: milliseconds left in its extra cash-back period.
struct OVRINFirstDepositActivityInfoModelzqv : OVRINBaseModelzqv {
    double extraCashbackRemainingTime = 0;

    OVRIN_MODEL(OVRINFirstDepositActivityInfoModelzqv, OVRIN_FIELD(extraCashbackRemainingTime))
};

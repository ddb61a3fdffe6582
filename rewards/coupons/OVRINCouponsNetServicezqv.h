#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The coupon ("red package") service under "/redpackage/".
class OVRINCouponsNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/redpackage/canReceive": `data` holds "canReceive", true while a coupon can be claimed.
    static ZQHTask ovrin_getRedPackageCanReceive(Completion completionBlock);
};

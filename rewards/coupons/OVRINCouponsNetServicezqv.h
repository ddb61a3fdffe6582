#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The coupon ("red package") service under "/redpackage/".
class OVRINCouponsNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/redpackage/canReceive": `data` holds "canReceive", true while a coupon can be claimed.
    static ZQHTask ovrin_getRedPackageCanReceive(Completion completionBlock);
    // GET "/redpackage/openPosition" with "accountId" of the current trading account (when
    // it has one): `data` lists the coupons usable for opening a position, mapped to the
    // model class (OVRINCouponsModelForTrade).
    static ZQHTask getOpenPositionRedpackageWithModelClass(const OVRINModelClass& modelClass,
                                                           Completion completionBlock);
};

#include "rewards/coupons/CouponsUserInfoSource.h"

#include "rewards/coupons/OVRINCouponsNetServicezqv.h"
#include "user/session/OVRINUserInfoSources.h"

void ovrin_installCouponsUserInfoSource() {
    OVRINUserInfoSources::shared().couponsCanReceive = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINCouponsNetServicezqv::ovrin_getRedPackageCanReceive(std::move(done));
    };
}

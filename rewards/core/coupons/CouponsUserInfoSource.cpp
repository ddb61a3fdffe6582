/*
 * Plugs the coupons service into the user session's source table, passing the completion on and
 * returning the request's own result.
 */
#include "rewards/core/coupons/CouponsUserInfoSource.h"

#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "user/core/session/OVRINUserInfoSources.h"

void ovrin_installCouponsUserInfoSource() {
    OVRINUserInfoSources::shared().couponsCanReceive = [](OVRINBaseNetServicezqv::Completion done) {
        return OVRINCouponsNetServicezqv::ovrin_getRedPackageCanReceive(std::move(done));
    };
}

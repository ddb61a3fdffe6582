#include "rewards/coupons/OVRINCouponsNetServicezqv.h"

ZQHTask OVRINCouponsNetServicezqv::ovrin_getRedPackageCanReceive(Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/redpackage/canReceive")), {}, QStringLiteral("GET"),
                            {}, std::move(completionBlock));
}

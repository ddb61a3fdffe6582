#include "rewards/coupons/OVRINCouponsNetServicezqv.h"

ZQHTask OVRINCouponsNetServicezqv::ovrin_getRedPackageCanReceive(Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/redpackage/canReceive")), {}, QStringLiteral("GET"),
                            {}, std::move(completionBlock));
}

ZQHTask OVRINCouponsNetServicezqv::getOpenPositionRedpackageWithModelClass(const OVRINModelClass& modelClass,
                                                                           Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/redpackage/openPosition")),
                            assembleAccountWithParms({}), QStringLiteral("GET"), modelClass,
                            std::move(completionBlock));
}

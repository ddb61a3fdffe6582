/*
 * Turns each coupon operation into one HTTP call and hands the caller's completion on to the base
 * service. Nothing is kept between calls, so page numbers and the choice of model class stay with
 * the caller. The reads are GETs; claiming a coupon is the one POST and the one call that takes an
 * idempotency key. Calls that map no model pass {} in place of the model class.
 */
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"

ZQHTask OVRINCouponsNetServicezqv::ovrin_getRedPackageCanReceive(Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/redpackage/canReceive")), {}, HttpMethod::Get,
                            {}, std::move(completionBlock));
}

// The one call here whose parameters go through assembleAccountWithParms, because the usable
// coupons are asked for per trading account.
ZQHTask OVRINCouponsNetServicezqv::getOpenPositionRedpackageWithModelClass(const OVRINModelClass& modelClass,
                                                                           Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/redpackage/openPosition")),
                            assembleAccountWithParms({}), HttpMethod::Get, modelClass,
                            std::move(completionBlock));
}

ZQHTask OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(const QString& redPackageId, Completion completionBlock,
                                                            const QString& idempotencyKey) {
    return request(HttpMethod::Post, QStringLiteral("/redpackage/get"), {{QStringLiteral("id"), redPackageId}}, {},
                   std::move(completionBlock), idempotencyKey);
}

ZQHTask OVRINCouponsNetServicezqv::ovrin_requestCouponsWithType(CouponList type, qint64 pageNo, qint64 pageSize,
                                                                const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    // The test is for Archive, so any other value asks for the available list.
    const QString path = type == CouponList::Archive ? QStringLiteral("/redpackage/archive")
                                                     : QStringLiteral("/redpackage/available");
    // The page number is named "pageNum" here, while the invite service sends "pageNo", so a
    // parameter map built for one does not fit the other.
    return doRequestWithUrl(appendPathWithSuffix(path),
                            {{QStringLiteral("pageNum"), pageNo}, {QStringLiteral("pageSize"), pageSize}},
                            HttpMethod::Get, modelClass, std::move(completionBlock));
}

ZQHTask OVRINCouponsNetServicezqv::ovrin_getRedPackDetailWithId(const QString& redPackageId,
                                                                const OVRINModelClass& modelClass,
                                                                Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/redpackage/detail")),
                            {{QStringLiteral("id"), redPackageId}}, HttpMethod::Get, modelClass,
                            std::move(completionBlock));
}

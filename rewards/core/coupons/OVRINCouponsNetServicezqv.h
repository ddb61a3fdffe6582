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
    // POST "/redpackage/get" with "id": claims the coupon (code 200 when claimed). Carries
    // the key of the user's tap when given (OVRINIdempotencyKeyzqv).
    static ZQHTask ovrin_getRedPacketWithId(const QString& redPackageId, Completion completionBlock,
                                            const QString& idempotencyKey = QString());
    // Which list of coupons a request asks for.
    enum class CouponList { Available, Archive };
    // GET "/redpackage/available" or "/redpackage/archive" {pageNum, pageSize}: a page of
    // coupons mapped to the model class (OVRINCouponsModelzqv), with haveNext.
    static ZQHTask ovrin_requestCouponsWithType(CouponList type, qint64 pageNo, qint64 pageSize,
                                                const OVRINModelClass& modelClass, Completion completionBlock);
    // GET "/redpackage/detail" {id}: one coupon.
    static ZQHTask ovrin_getRedPackDetailWithId(const QString& redPackageId, const OVRINModelClass& modelClass,
                                                Completion completionBlock);
};

/*
 * Builds the path and parameters of each activity call and hands them to the base class's
 * doRequestWithUrl, which gets the completion by move. The header's templates turn a model type
 * into the OVRINModelClass passed here, so these bodies stay free of templates.
 */
#include "funding/core/payment/OVRINFirstDepositNetServicezqv.h"

namespace {

// Shared by the three reading calls; the deposit call names Post itself.
constexpr HttpMethod kActivityGet = HttpMethod::Get;

} // namespace

ZQHTask OVRINFirstDepositNetServicezqv::activityDepositInfo(const OVRINModelClass& modelClass, Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/deposit/info")), {}, kActivityGet,
                            modelClass, std::move(completion));
}

ZQHTask OVRINFirstDepositNetServicezqv::firstRechargeInfo(const OVRINModelClass& modelClass, Completion completion) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/firstRecharge/getFirstRechargeInfo")), {},
                            kActivityGet, modelClass, std::move(completion));
}

ZQHTask OVRINFirstDepositNetServicezqv::depositWithChannelId(const QString& channelId, const QString& rewardId,
                                                             Completion completion) {
    // The empty model class stands where the other calls pass the caller's, so this method offers
    // no choice of a result model.
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/firstRecharge/deposit")),
                            {{QStringLiteral("channelId"), channelId}, {QStringLiteral("rewardId"), rewardId}},
                            HttpMethod::Post, OVRINModelClass{}, std::move(completion));
}

ZQHTask OVRINFirstDepositNetServicezqv::calcBonusAndCash(const OVRINModelClass& modelClass, const QString& money,
                                                         double surplusExpireTime, Completion completion) {
    // The multiplication by 1000 happens here, so callers pass the plain value: 90 is sent as
    // 90000, and a value already multiplied would be sent 1000 times too large.
    return doRequestWithUrl(
        appendPathWithSuffix(QStringLiteral("/activity/firstRecharge/calcBonusAndCash")),
        {{QStringLiteral("money"), money}, {QStringLiteral("surplusExpireTime"), surplusExpireTime * 1000}},
        kActivityGet, modelClass, std::move(completion));
}

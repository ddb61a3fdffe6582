/*
 * Turns each bonus call into one request and hands back its task, keeping no state between calls.
 * The caller chooses the class the answer is read into, and the completion is moved into the
 * request. The reads share one route through doRequestWithUrl with a suffixed path, while the
 * exchange goes through request so that it can carry an idempotency key.
 */
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"

namespace {
// The page parameters shared by the paged reads, whether sent by GET or POST: page 2 of 20 rows
// gives pageNum 2 and pageSize 20. The numbers are passed on as given, with no range check here.
QVariantMap bonusPageParams(qint64 pageNo, qint64 pageSize) {
    return {{QStringLiteral("pageNum"), pageNo}, {QStringLiteral("pageSize"), pageSize}};
}
} // namespace

ZQHTask OVRINUserBonusNetServicezqv::ovrin_getBonusInfoWithModelClass(const OVRINModelClass& modelClass,
                                                                      Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/bonus/bonusInfo")), {},
                            HttpMethod::Get, modelClass, std::move(completionBlock));
}

ZQHTask OVRINUserBonusNetServicezqv::ovrin_exchangeBonusWithModelClass(const OVRINModelClass& modelClass,
                                                                       Completion completionBlock,
                                                                       const QString& idempotencyKey) {
    // This call changes the user's balance, so it passes on the key that marks a repeated request
    // as the same exchange. A caller that gives no key sends the null default. The path goes in
    // without appendPathWithSuffix, unlike in the reads.
    return request(HttpMethod::Post, QStringLiteral("/activity/bonus/bonusExchange"), {}, modelClass,
                   std::move(completionBlock), idempotencyKey);
}

ZQHTask OVRINUserBonusNetServicezqv::ovrin_bonusRecommandTaskWithModelClass(const OVRINModelClass& modelClass,
                                                                            Completion completionBlock) {
    // The model class names one element, not the list: Coupons passes the class of a single task
    // and reads the result as a QList of it.
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/bonus/recommendTask")), {},
                            HttpMethod::Get, modelClass, std::move(completionBlock));
}

ZQHTask OVRINUserBonusNetServicezqv::ovrin_bonusRecordsWithPageNo(qint64 pageNo, qint64 pageSize,
                                                                  const OVRINModelClass& modelClass,
                                                                  Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/bonus/bonusRecord")),
                            bonusPageParams(pageNo, pageSize), HttpMethod::Post, modelClass,
                            std::move(completionBlock));
}

ZQHTask OVRINUserBonusNetServicezqv::ovrin_bonusExchangeRecordsWithPageNo(qint64 pageNo, qint64 pageSize,
                                                                          const OVRINModelClass& modelClass,
                                                                          Completion completionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/bonus/exchangeRecord")),
                            bonusPageParams(pageNo, pageSize), HttpMethod::Post, modelClass,
                            std::move(completionBlock));
}

ZQHTask OVRINUserBonusNetServicezqv::ovrin_bonusFriendsHelpDetailWithPageNo(qint64 pageNo, qint64 pageSize,
                                                                            const OVRINModelClass& modelClass,
                                                                            Completion completionBlock) {
    // Sent by GET, although the two record lists send the same parameters by POST; the verb
    // belongs to the endpoint, so the three calls can't simply be merged.
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/activity/bonus/friendHelpDetail")),
                            bonusPageParams(pageNo, pageSize), HttpMethod::Get, modelClass,
                            std::move(completionBlock));
}

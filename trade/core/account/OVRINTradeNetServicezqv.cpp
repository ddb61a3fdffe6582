#include "trade/core/account/OVRINTradeNetServicezqv.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

namespace {


// "if present": only a null text is left out.
void insertPresent(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isNull())
        parms.insert(QLatin1String(key), value);
}

void insertNonEmpty(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isEmpty())
        parms.insert(QLatin1String(key), value);
}

} // namespace

ZQHTask OVRINTradeNetServicezqv::send(const QString& path, const QVariantMap& parms, HttpMethod method,
                                      const OVRINModelClass& modelClass, Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(path), parms, method, modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::getMTSymbolInfo(const QString& symbolCode, const OVRINModelClass& modelClass,
                                                 Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "symbolCode", symbolCode);
    return send(QStringLiteral("/trade/symbol/info"), parms, HttpMethod::Get, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::openOrderWithSymbolCode(const QString& symbolCode, OrderSide side, const QString& volume,
                                                         const QString& price, const QString& sl, const QString& tp,
                                                         const QString& copy, const QString& userRedpackageIds,
                                                         const OVRINModelClass& modelClass,
                                                         Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "symbol", symbolCode);
    parms.insert(QStringLiteral("direction"), order_side::text(side));
    insertPresent(parms, "volume", volume);
    insertPresent(parms, "price", price);
    insertNonEmpty(parms, "sl", sl);
    insertNonEmpty(parms, "tp", tp);
    insertNonEmpty(parms, "copyId", copy);
    insertNonEmpty(parms, "userRedpackageId", userRedpackageIds);
    return send(QStringLiteral("/trade/order/open"), parms, HttpMethod::Post, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::closePositionOrderWithOrderId(const QString& orderId, const QString& volume,
                                                               const QString& price, const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    insertPresent(parms, "volume", volume);
    insertPresent(parms, "price", price);
    return send(QStringLiteral("/trade/order/close"), parms, HttpMethod::Post, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::updateOrderWithOrderID(const QString& orderId, const QString& sl, const QString& tp,
                                                        const OVRINModelClass& modelClass,
                                                        Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    parms.insert(QStringLiteral("sl"), sl.isNull() ? QStringLiteral("0") : sl);
    parms.insert(QStringLiteral("tp"), tp.isNull() ? QStringLiteral("0") : tp);
    return send(QStringLiteral("/trade/order/update"), parms, HttpMethod::Put, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(const QString& symbolCode, OrderSide side,
                                                               const QString& volume, const QString& pendingPrice,
                                                               const QString& sl, const QString& tp,
                                                               const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "symbol", symbolCode);
    parms.insert(QStringLiteral("direction"), order_side::text(side));
    insertPresent(parms, "volume", volume);
    insertPresent(parms, "pendingPrice", pendingPrice);
    insertPresent(parms, "sl", sl);
    insertPresent(parms, "tp", tp);
    return send(QStringLiteral("/trade/pending/add"), parms, HttpMethod::Post, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::cancelPendingOrderWithOrderId(const QString& orderId,
                                                               const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    return send(QStringLiteral("/trade/pending/cancel"), parms, HttpMethod::Put, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::updatePendingOrderWithOrderId(const QString& orderId, const QString& pendingPrice,
                                                               const QString& sl, const QString& tp,
                                                               const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    insertPresent(parms, "pendingPrice", pendingPrice);
    insertPresent(parms, "sl", sl);
    insertPresent(parms, "tp", tp);
    return send(QStringLiteral("/trade/pending/update"), parms, HttpMethod::Put, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::resetDemoAccountCapitalWithModelClass(const OVRINModelClass& modelClass,
                                                                       bool remainHistoryTrade,
                                                                       Completion onCompletionBlock) {
    QVariantMap parms;
    if (const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
        demo && !demo->accountId.isEmpty())
        parms.insert(QStringLiteral("accountId"), demo->accountId);
    parms.insert(QStringLiteral("remainHistoryTrade"), remainHistoryTrade);
    return send(QStringLiteral("/trade/account/capital/demo/reset"), parms, HttpMethod::Put, modelClass,
                std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(const OVRINModelClass& modelClass,
                                                                   Completion onCompletionBlock) {
    const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
    const QString accountId = demo ? demo->accountId : QString();
    const QVariantMap parms{{QStringLiteral("accountId"), accountId.isNull() ? QStringLiteral("") : accountId}};
    return send(QStringLiteral("/trade/account/expireTime/demo/reset"), parms, HttpMethod::Put, modelClass,
                [accountId, onCompletionBlock = std::move(onCompletionBlock)](const OVRINResponseResultzqv& result) {
                    if (result.isSuccess())
                        OVRINTradeAccountManagerzqv::clearDemoExpiryReminders(accountId);
                    if (onCompletionBlock)
                        onCompletionBlock(result);
                });
}

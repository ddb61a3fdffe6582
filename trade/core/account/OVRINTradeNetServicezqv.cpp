/*
 * Builds the parameters of the order requests, the symbol query and the two demo-account resets,
 * and hands them to request() with the HTTP method, path and model class. The order operations and
 * the symbol query start from mt_parms() and add their own values, mostly through two helpers that
 * differ in whether an empty text is let through. The demo resets instead look the demo account up
 * in the account manager. Values are not checked or reformatted on the way, so numbers must arrive
 * as text the server understands.
 */
#include "trade/core/account/OVRINTradeNetServicezqv.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

namespace {


// "if present": only a null text is left out.
void insertPresent(QVariantMap& parms, const char* key, const QString& value) {
    // QString tells null from empty: QString() leaves the key out, while a non-null "" passes this
    // test and goes into the map as an empty value.
    if (!value.isNull())
        parms.insert(QLatin1String(key), value);
}

// Stricter than insertPresent: isEmpty() is true for a null text as well as for "", so neither
// adds the key. The text "0" is not empty and is inserted.
void insertNonEmpty(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isEmpty())
        parms.insert(QLatin1String(key), value);
}

} // namespace

ZQHTask OVRINTradeNetServicezqv::getMTSymbolInfo(const QString& symbolCode, const OVRINModelClass& modelClass,
                                                 Completion onCompletionBlock) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "symbolCode", symbolCode);
    return request(HttpMethod::Get, QStringLiteral("/trade/symbol/info"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::openOrderWithSymbolCode(const QString& symbolCode, OrderSide side, const QString& volume,
                                                         const QString& price, const QString& sl, const QString& tp,
                                                         const QString& copy, const QString& userRedpackageIds,
                                                         const OVRINModelClass& modelClass,
                                                         Completion onCompletionBlock, const QString& idempotencyKey) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "symbol", symbolCode);
    // Needs no presence test, since an enum has no null and each side has a text.
    parms.insert(QStringLiteral("direction"), order_side::text(side));
    insertPresent(parms, "volume", volume);
    insertPresent(parms, "price", price);
    // The optional values use the stricter helper: with sl "1.05" and tp "", the map gets "sl" and
    // no "tp" key at all. insertPresent would put an empty "tp" into the order.
    insertNonEmpty(parms, "sl", sl);
    insertNonEmpty(parms, "tp", tp);
    // The key names differ from the parameters here: copy travels as "copyId", and
    // userRedpackageIds as the singular "userRedpackageId".
    insertNonEmpty(parms, "copyId", copy);
    insertNonEmpty(parms, "userRedpackageId", userRedpackageIds);
    // The key is passed on as given and is neither made nor kept here. A caller that sends the
    // same order again after getting no answer has to pass the same key itself.
    return request(HttpMethod::Post, QStringLiteral("/trade/order/open"), parms, modelClass,
                   std::move(onCompletionBlock), idempotencyKey);
}

ZQHTask OVRINTradeNetServicezqv::closePositionOrderWithOrderId(const QString& orderId, const QString& volume,
                                                               const QString& price, const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock, const QString& idempotencyKey) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    // A null volume or price drops its key; no zero or other default is put in its place.
    insertPresent(parms, "volume", volume);
    insertPresent(parms, "price", price);
    return request(HttpMethod::Post, QStringLiteral("/trade/order/close"), parms, modelClass,
                   std::move(onCompletionBlock), idempotencyKey);
}

ZQHTask OVRINTradeNetServicezqv::updateOrderWithOrderID(const QString& orderId, const QString& sl, const QString& tp,
                                                        const OVRINModelClass& modelClass,
                                                        Completion onCompletionBlock, const QString& idempotencyKey) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    // Unlike on opening, both keys are always sent: a null sl with tp "1.20" gives sl "0" and tp
    // "1.20". A caller that means to change only one of the two must therefore pass the other's
    // present value as well.
    parms.insert(QStringLiteral("sl"), sl.isNull() ? QStringLiteral("0") : sl);
    parms.insert(QStringLiteral("tp"), tp.isNull() ? QStringLiteral("0") : tp);
    return request(HttpMethod::Put, QStringLiteral("/trade/order/update"), parms, modelClass,
                   std::move(onCompletionBlock), idempotencyKey);
}

ZQHTask OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(const QString& symbolCode, OrderSide side,
                                                               const QString& volume, const QString& pendingPrice,
                                                               const QString& sl, const QString& tp,
                                                               const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock, const QString& idempotencyKey) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "symbol", symbolCode);
    parms.insert(QStringLiteral("direction"), order_side::text(side));
    insertPresent(parms, "volume", volume);
    // The price of a pending order has its own key, "pendingPrice", where an immediate order uses
    // "price".
    insertPresent(parms, "pendingPrice", pendingPrice);
    // Here insertPresent is used, so only a null text leaves "sl" or "tp" out. A caller that wants
    // no such key has to pass QString(), not "".
    insertPresent(parms, "sl", sl);
    insertPresent(parms, "tp", tp);
    return request(HttpMethod::Post, QStringLiteral("/trade/pending/add"), parms, modelClass,
                   std::move(onCompletionBlock), idempotencyKey);
}

// pending_cancel::cancel() calls this with the key it holds for the order, and refuses a second
// cancel while the first waits for its answer. A direct call goes round that check.
ZQHTask OVRINTradeNetServicezqv::cancelPendingOrderWithOrderId(const QString& orderId,
                                                               const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock, const QString& idempotencyKey) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    return request(HttpMethod::Put, QStringLiteral("/trade/pending/cancel"), parms, modelClass,
                   std::move(onCompletionBlock), idempotencyKey);
}

ZQHTask OVRINTradeNetServicezqv::updatePendingOrderWithOrderId(const QString& orderId, const QString& pendingPrice,
                                                               const QString& sl, const QString& tp,
                                                               const OVRINModelClass& modelClass,
                                                               Completion onCompletionBlock, const QString& idempotencyKey) {
    QVariantMap parms = mt_parms();
    insertPresent(parms, "orderId", orderId);
    // A null value drops its key, so the request names just what the caller gave. No "0" stands in
    // for a missing sl or tp, as it does in updateOrderWithOrderID.
    insertPresent(parms, "pendingPrice", pendingPrice);
    insertPresent(parms, "sl", sl);
    insertPresent(parms, "tp", tp);
    return request(HttpMethod::Put, QStringLiteral("/trade/pending/update"), parms, modelClass,
                   std::move(onCompletionBlock), idempotencyKey);
}

ZQHTask OVRINTradeNetServicezqv::resetDemoAccountCapitalWithModelClass(const OVRINModelClass& modelClass,
                                                                       bool remainHistoryTrade,
                                                                       Completion onCompletionBlock) {
    // Starts empty rather than from mt_parms(), which would bring in the current account, and that
    // may be the live one.
    QVariantMap parms;
    // The pointer is tested before the id is read. Without a demo account, or with an empty id,
    // the key is left out and the request is still sent.
    if (const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
        demo && !demo->accountId.isEmpty())
        parms.insert(QStringLiteral("accountId"), demo->accountId);
    parms.insert(QStringLiteral("remainHistoryTrade"), remainHistoryTrade);
    return request(HttpMethod::Put, QStringLiteral("/trade/account/capital/demo/reset"), parms, modelClass,
                   std::move(onCompletionBlock));
}

ZQHTask OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(const OVRINModelClass& modelClass,
                                                                   Completion onCompletionBlock) {
    const OVRINTradeAccountModelPtr demo = OVRINTradeAccountManagerzqv::shardManager().demoAccount();
    // Copied once and captured below, so that the reminders cleared later are those of the account
    // named in the request, even if the account list has changed by the time the answer comes.
    const QString accountId = demo ? demo->accountId : QString();
    // A null id is turned into a non-null empty text, so the key is in the map in either case,
    // unlike in the capital reset above.
    const QVariantMap parms{{QStringLiteral("accountId"), accountId.isNull() ? QStringLiteral("") : accountId}};
    return request(HttpMethod::Put, QStringLiteral("/trade/account/expireTime/demo/reset"), parms, modelClass,
                   [accountId, onCompletionBlock = std::move(onCompletionBlock)](const OVRINResponseResultzqv& result) {
                       // The reminders are cleared before the caller's completion runs, so the
                       // completion already finds them gone. After a failure only the completion
                       // runs.
                       if (result.isSuccess())
                           OVRINTradeAccountManagerzqv::clearDemoExpiryReminders(accountId);
                       if (onCompletionBlock)
                           onCompletionBlock(result);
                   });
}

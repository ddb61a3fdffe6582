#pragma once

#include "foundation/util/OrderSide.h"
#include "trade/core/account/OVRINTradeBaseNetServicezqv.h"

// Every order operation on the current trading account, and the two demo-account
// services. An order operation carries the key of the user's confirmation when given
// (OVRINIdempotencyKeyzqv). Values travel as the caller formed them. A null text is
// absent and leaves its key out; where a call says "non-empty", an empty text is left out too. Side 1 is sent
// as "SELL", any other side as "BUY". Completions get the envelope on the main thread.
class OVRINTradeNetServicezqv : public OVRINTradeBaseNetServicezqv {
public:
    // GET "/trade/symbol/info": "symbolCode".
    template <class Model>
    static ZQHTask getMTSymbolInfo(const QString& symbolCode, Completion onCompletionBlock) {
        return getMTSymbolInfo(symbolCode, OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    static ZQHTask getMTSymbolInfo(const QString& symbolCode, const OVRINModelClass& modelClass,
                                   Completion onCompletionBlock);
    // POST "/trade/order/open": "symbol", "direction", "volume", "price"; "sl", "tp",
    // "copyId" and "userRedpackageId" only when non-empty.
    static ZQHTask openOrderWithSymbolCode(const QString& symbolCode, OrderSide side, const QString& volume,
                                           const QString& price, const QString& sl, const QString& tp,
                                           const QString& copy, const QString& userRedpackageIds,
                                           const OVRINModelClass& modelClass, Completion onCompletionBlock, const QString& idempotencyKey = QString());
    // POST "/trade/order/close": "orderId", "volume", "price".
    static ZQHTask closePositionOrderWithOrderId(const QString& orderId, const QString& volume, const QString& price,
                                                 const OVRINModelClass& modelClass, Completion onCompletionBlock, const QString& idempotencyKey = QString());
    // PUT "/trade/order/update": "orderId"; "sl" and "tp" always, "0" for a missing one.
    static ZQHTask updateOrderWithOrderID(const QString& orderId, const QString& sl, const QString& tp,
                                          const OVRINModelClass& modelClass, Completion onCompletionBlock, const QString& idempotencyKey = QString());
    // POST "/trade/pending/add": "symbol", "direction", "volume", "pendingPrice", "sl", "tp".
    static ZQHTask addPendingOrderWithSymbolCode(const QString& symbolCode, OrderSide side, const QString& volume,
                                                 const QString& pendingPrice, const QString& sl, const QString& tp,
                                                 const OVRINModelClass& modelClass, Completion onCompletionBlock, const QString& idempotencyKey = QString());
    // PUT "/trade/pending/cancel": "orderId".
    static ZQHTask cancelPendingOrderWithOrderId(const QString& orderId, const OVRINModelClass& modelClass,
                                                 Completion onCompletionBlock, const QString& idempotencyKey = QString());
    // PUT "/trade/pending/update": "orderId", "pendingPrice", "sl", "tp".
    static ZQHTask updatePendingOrderWithOrderId(const QString& orderId, const QString& pendingPrice,
                                                 const QString& sl, const QString& tp,
                                                 const OVRINModelClass& modelClass, Completion onCompletionBlock, const QString& idempotencyKey = QString());

    // PUT "/trade/account/capital/demo/reset" of the demo account, whichever account is
    // current, with "remainHistoryTrade" as a JSON boolean.
    static ZQHTask resetDemoAccountCapitalWithModelClass(const OVRINModelClass& modelClass, bool remainHistoryTrade,
                                                         Completion onCompletionBlock);
    // PUT "/trade/account/expireTime/demo/reset" with the demo account's "accountId" (the
    // empty text without one). Once the server has accepted it, the demo account's expiry
    // reminders ("kDemoAccountExpiredKey") are cleared, so that the new term's reminders
    // show again; a refused extension keeps them.
    static ZQHTask resetDemoExpireTimeWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
};

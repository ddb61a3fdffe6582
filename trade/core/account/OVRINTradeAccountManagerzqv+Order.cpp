/*
 * Sends a draft down one of two service calls, pending or market, which share a single answer
 * handler. That handler does the manager's follow-up work first and calls the caller last. The
 * draft must not be null, as it is read without a check.
 */
#include "trade/core/account/OVRINTradeAccountManagerzqv+Order.h"

#include "platform/core/NotificationCenter.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"

#include <QPointer>

void ovrin_sendOrder(OVRINTradeAccountManagerzqv& manager, const OVRINSubmitModelPtr& draft,
                     const QString& followOrderId, const QString& userRedpackageIds,
                     std::function<void(const OVRINResponseResultzqv& result)> answered,
                     const QString& idempotencyKey) {
    // The manager may be gone when the answer comes; then only its refresh is left out, and the
    // notification and the caller's answer still go ahead.
    QPointer<OVRINTradeAccountManagerzqv> owner(&manager);
    // Copied now, because the form can change the shared draft before the answer arrives.
    const QString symbolCode = draft->symbolCode;
    auto done = [owner, symbolCode, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
        if (result.responseCode == 200) {
            if (owner)
                owner->asyncPositionAndCapital();
            platform::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification, nullptr,
                                                               {{QStringLiteral("symbolCode"), symbolCode}});
        }
        if (answered)
            answered(result);
    };
    // A pending order goes out with pendingPrice; the draft's market price, the copied order's id
    // and the coupon's id are not passed on.
    if (draft->isPending) {
        OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(draft->symbolCode, draft->side, draft->lots,
                                                               draft->pendingPrice, draft->stopLoss, draft->takeProfit,
                                                               OVRINModelClass{}, std::move(done), idempotencyKey);
        return;
    }
    OVRINTradeNetServicezqv::openOrderWithSymbolCode(draft->symbolCode, draft->side, draft->lots, draft->price,
                                                     draft->stopLoss, draft->takeProfit, followOrderId,
                                                     userRedpackageIds, OVRINModelClass{}, std::move(done),
                                                     idempotencyKey);
}

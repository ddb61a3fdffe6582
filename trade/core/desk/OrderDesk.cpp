#include "trade/core/desk/OrderDesk.h"

#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "platform/core/NotificationCenter.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/account/TradeAccounts.h"
#include "trade/core/book/TradeBook.h"
#include "trade/core/deals/AccountHistory.h"

#include <QHash>

namespace order_desk {
namespace {

// The keys of the orders whose close or cancel waits for its answer, or whose last one got
// no answer (kept for its resend), by order id.
QHash<qint64, OVRINIdempotencyKeyzqv>& closeKeys() {
    static QHash<qint64, OVRINIdempotencyKeyzqv> keys;
    return keys;
}
QHash<qint64, OVRINIdempotencyKeyzqv>& cancelKeys() {
    static QHash<qint64, OVRINIdempotencyKeyzqv> keys;
    return keys;
}

bool waits(const QHash<qint64, OVRINIdempotencyKeyzqv>& keys, qint64 orderId) {
    const auto found = keys.constFind(orderId);
    return found != keys.constEnd() && found->isWaiting();
}

void settle(QHash<qint64, OVRINIdempotencyKeyzqv>& keys, qint64 orderId, const OVRINResponseResultzqv& result) {
    OVRINIdempotencyKeyzqv& key = keys[orderId];
    key.answered(result);
    if (key.keptKey().isEmpty())
        keys.remove(orderId);
}

bool sameLots(const QString& a, const QString& b) {
    const DecimalNumber difference = qj_decimalOperand(a).subtract(qj_decimalOperand(b));
    return !difference.isNaN() && difference.isZero();
}

// The money and the history after a change the user made.
void followOwnTrade() {
    TradeAccounts::shared().capital().refresh(RefreshCause::OwnAction);
    AccountHistory::shared().deals().serverChanged();
    AccountHistory::shared().flows().serverChanged();
}

} // namespace

void send(const OVRINSubmitModelPtr& draft, const QString& followOrderId, const QString& userRedpackageIds, Answer answered,
          const QString& idempotencyKey) {
    const QString symbolCode = draft->symbolCode;
    const bool pending = draft->isPending;
    auto done = [symbolCode, pending, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
        if (result.responseCode == 200) {
            TradeBook& book = TradeBook::shared();
            (pending ? static_cast<LiveState&>(book.pending()) : book.positions()).refresh(RefreshCause::OwnAction);
            TradeAccounts::shared().capital().refresh(RefreshCause::OwnAction);
            platform::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification, nullptr,
                                                               {{QStringLiteral("symbolCode"), symbolCode}});
        }
        if (answered)
            answered(result);
    };
    if (pending) {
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

bool close(const OVRINTradePositionModelPtr& position, const QString& closedVolume, Answer answered) {
    Q_ASSERT(position);
    if (!position || isClosing(position))
        return false;
    const qint64 orderId = position->orderId;
    // One close of the position at a time, and one intent until the server has told what
    // became of it: sent again meanwhile, it is the first close as it was sent.
    const QString idempotencyKey = closeKeys()[orderId].take();
    OVRINTradeNetServicezqv::closePositionOrderWithOrderId(
        QString::number(orderId), closedVolume, position->currentPrice, OVRINModelClass{},
        [position, closedVolume, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
            settle(closeKeys(), position->orderId, result);
            if (result.isSuccess()) {
                TradeBook& book = TradeBook::shared();
                if (sameLots(closedVolume, position->volume))
                    book.removePosition(position->orderId);
                else
                    book.updatePosition(position->orderId, decimal::subtract(position->volume, closedVolume), position->sl,
                                        position->tp);
                followOwnTrade();
            } else {
                // Refused: the position may have ended meanwhile; the book reads again.
                TradeBook::shared().positions().refresh(RefreshCause::OwnAction);
            }
            if (answered)
                answered(result);
        },
        idempotencyKey);
    return true;
}

bool isClosing(const OVRINTradePositionModelPtr& position) { return position && waits(closeKeys(), position->orderId); }

void setStops(const OVRINTradePositionModelPtr& position, const QString& sl, const QString& tp, Answer answered,
              const QString& idempotencyKey) {
    OVRINTradeNetServicezqv::updateOrderWithOrderID(
        QString::number(position->orderId), sl, tp, OVRINModelClass{},
        [position, sl, tp, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                position->sl = sl;
                position->tp = tp;
                TradeBook::shared().updatePosition(position->orderId, position->volume, sl, tp);
            }
            if (answered)
                answered(result);
        },
        idempotencyKey);
}

void changePending(const OVRINTradePendingModelPtr& order, const QString& pendingPrice, const QString& sl, const QString& tp,
                   Answer answered, const QString& idempotencyKey) {
    OVRINTradeNetServicezqv::updatePendingOrderWithOrderId(
        QString::number(order->orderId), pendingPrice, sl, tp, OVRINModelClass{},
        [order, pendingPrice, sl, tp, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                // The record the screen showed, and the book's, take the change.
                order->sl = sl;
                order->tp = tp;
                order->pendingPrice = pendingPrice;
                TradeBook::shared().updatePending(order->orderId, pendingPrice, sl, tp);
            }
            if (answered)
                answered(result);
        },
        idempotencyKey);
}

bool cancelPending(qint64 orderId, Answer answered) {
    if (isCancelling(orderId))
        return false;
    const QString key = cancelKeys()[orderId].take();
    OVRINTradeNetServicezqv::cancelPendingOrderWithOrderId(
        QString::number(orderId), OVRINModelClass{},
        [orderId, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
            settle(cancelKeys(), orderId, result);
            // Refused, the order may have ended meanwhile: the book reads again.
            if (result.isSuccess())
                TradeBook::shared().removePending(orderId);
            else
                TradeBook::shared().pending().refresh(RefreshCause::OwnAction);
            if (answered)
                answered(result);
        },
        key);
    return true;
}

bool isCancelling(qint64 orderId) { return waits(cancelKeys(), orderId); }

} // namespace order_desk

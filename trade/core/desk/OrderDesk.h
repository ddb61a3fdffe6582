#pragma once

// The order desk of the current trading account: the one way orders are submitted, changed
// and closed, and the book (TradeBook), the capital (TradeAccounts) and the trade history
// (AccountHistory) taking each change the server accepted at once, as the user's own action on
// them; the server tells the same change on the user's topic too, to this device and the
// user's others. Each request carries the key of the user's confirmation when given
// (OVRINIdempotencyKeyzqv); a close and a cancel keep their own until the server has told
// what became of them, so that the same one sent again meanwhile carries the same key (and
// goes as it was first sent), and while one waits for its answer nothing more of it is sent. The desk shows nothing: the screens that ask show the answer.
// Main thread.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "trade/core/account/OVRINSubmitModelzqv.h"
#include "trade/core/records/OVRINTradePendingModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QString>
#include <functional>

// Posted once the server took an order the user submitted (user info "symbolCode").
inline const QString kSubmitOrderSuccessNotification = QStringLiteral("kSubmitOrderSuccessNotification");

namespace order_desk {

using Answer = std::function<void(const OVRINResponseResultzqv& result)>;

// A market order, or a pending order for a pending draft. `followOrderId`: the copied
// order's id, `userRedpackageIds`: the chosen coupon's id; empty for none. On code 200 the
// positions (the pending orders) and the capital are read again and
// "kSubmitOrderSuccessNotification" is posted, before the answer goes to the caller.
void send(const OVRINSubmitModelPtr& draft, const QString& followOrderId, const QString& userRedpackageIds, Answer answered,
          const QString& idempotencyKey = QString());

// Closes `closedVolume` lots of the position at its current price (its whole volume when
// they are equal as numbers). Once accepted the book drops the position or keeps the rest of
// its lots, and the capital and the history follow. False, with nothing sent and the answer
// not called, while a close of the position waits for its answer.
bool close(const OVRINTradePositionModelPtr& position, const QString& closedVolume, Answer answered);
// Whether a close of the position waits for its answer.
bool isClosing(const OVRINTradePositionModelPtr& position);

// Replaces both stops of the position; once accepted the position holds them.
void setStops(const OVRINTradePositionModelPtr& position, const QString& sl, const QString& tp, Answer answered,
              const QString& idempotencyKey = QString());

// Changes a pending order; once accepted the order holds the new price and stops.
void changePending(const OVRINTradePendingModelPtr& order, const QString& pendingPrice, const QString& sl, const QString& tp,
                   Answer answered, const QString& idempotencyKey = QString());

// Cancels a pending order; once accepted it leaves the book. False, with nothing sent and the
// answer not called, while a cancel of the order waits for its answer.
bool cancelPending(qint64 orderId, Answer answered);
// Whether a cancel of the order waits for its answer.
bool isCancelling(qint64 orderId);

} // namespace order_desk

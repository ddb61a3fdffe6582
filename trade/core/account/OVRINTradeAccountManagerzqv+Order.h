#pragma once

// The trading-account manager's sending of an order, for the order screens that check,
// confirm and report it (trade/bases/order's submission): a market order, or a pending order
// for a pending draft, through the trade service. On code 200 the manager refreshes its
// positions and capital and posts "kSubmitOrderSuccessNotification" (user info
// "symbolCode") before the answer goes to the caller; every answer goes to the caller.

#include "foundation/network/OVRINResponseResultzqv.h"
#include "trade/core/account/OVRINSubmitModelzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

#include <QString>
#include <functional>

inline const QString kSubmitOrderSuccessNotification = QStringLiteral("kSubmitOrderSuccessNotification");

// `followOrderId`: the copied order's id, `userRedpackageIds`: the chosen coupon's id;
// empty for none. `idempotencyKey`: the key of the user's confirmation.
void ovrin_sendOrder(OVRINTradeAccountManagerzqv& manager, const OVRINSubmitModelPtr& draft,
                     const QString& followOrderId, const QString& userRedpackageIds,
                     std::function<void(const OVRINResponseResultzqv& result)> answered,
                     const QString& idempotencyKey = QString());

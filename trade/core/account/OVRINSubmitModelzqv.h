#pragma once

#include "foundation/util/OrderSide.h"

// The order draft: what the order forms fill in and the submission, the confirmation
// sheet and the success sheet read. Shared by reference between the form that owns it
// and the sheets that show it; the forms change it in place. Prices and lots are decimal
// texts; a null stop or pending price is absent.

#include <QString>
#include <memory>

struct OVRINSubmitModelzqv {
    QString symbolCode;
    OrderSide side = OrderSide::Buy;
    QString lots;
    QString price;      // the market price the order is placed at
    QString stopLoss;   // absent while the stop-loss is switched off
    QString takeProfit; // absent while the take-profit is switched off
    bool enableStopLoss = false;
    bool enableTakeProfit = false;
    bool isPending = false; // placed at pendingPrice rather than at the market
    QString pendingPrice;

    OVRINSubmitModelzqv() = default;
    // A market draft; the form sets isPending and pendingPrice afterwards.
    OVRINSubmitModelzqv(const QString& symbolCode, OrderSide side, const QString& price, const QString& lots,
                        const QString& stopLoss, const QString& takeProfit, bool enableTakProfit, bool enableStopLoss)
        : symbolCode(symbolCode), side(side), lots(lots), price(price), stopLoss(stopLoss), takeProfit(takeProfit),
          enableStopLoss(enableStopLoss), enableTakeProfit(enableTakProfit) {}
};

using OVRINSubmitModelPtr = std::shared_ptr<OVRINSubmitModelzqv>;

#pragma once

// The one entry of order entry: every Buy, Sell and Pending control of the app (the long
// press on a symbol, position or order row, the symbol page's trade bar, the live room's
// market page and the web pages' "buy", "sell" and "pending" messages) starts an order
// here.
//
//   OVRINQuickTranscationManager::quickTranscationWithSymbol(
//       {.symbol = symbol, .side = OrderSide::Sell, .pending = false, .version = QStringLiteral("new")});
//
// Signed out, the sign-in page opens. Without a usable trading account (none, or one
// under review) the no-account trade page is pushed. Otherwise the coupons usable for
// opening a position are fetched: with at least one, a market order opens the coupon
// order page; else (and for every pending order) the quick-trade sheet slides up over
// the top screen. A failed coupon request opens nothing. Main thread.

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QString>

struct QuickTranscationRequest {
    // The symbol; a model holding only the code is enough (the form loads the rest).
    OVRINSymbolModelPtr symbol;
    OrderSide side = OrderSide::Buy;
    QString lots = QStringLiteral("0.01");
    QString takeProfit;   // null: none
    QString stopLoss;     // null: none
    bool pending = false; // open the form on a pending order
    // Names the control: "new" (symbol page, long presses), "living" (live room),
    // "analyze" (web pages), "follow" (copy trading); "old" asks for confirmation.
    QString version = QStringLiteral("new");
};

class OVRINQuickTranscationManager {
public:
    OVRINQuickTranscationManager() = delete;

    static void quickTranscationWithSymbol(const QuickTranscationRequest& request);
    // The same for a symbol known by its code only.
    static void quickTranscationWithSymbolCode(const QString& symbolCode, OrderSide side, bool pending,
                                               const QString& version);
};

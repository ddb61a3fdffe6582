/*
 * Connects the kit's quick order hook to the order entry, translating the hook's plain values into
 * the entry's request.
 */
#include "trade/bases/order/OVRINOrderRegistration.h"

#include "trade/bases/order/OVRINQuickTranscationManager.h"
#include "ui/base/KitHooks.h"

void ovrin_installOrderEntryHooks() {
    // Assigning replaces any handler set earlier, so installing twice does no more than installing
    // once.
    KitHooks::shared().quickTranscation = [](const QString& symbolCode, OrderSide side, const QString& lots,
                                             const QString& takeProfit, const QString& stopLoss, bool pending,
                                             const QString& version) {
        auto symbol = std::make_shared<OVRINSymbolModelzqv>();
        // Just the code is filled in here. Empty lots become "0.01", while "0.5" passes through
        // unchanged.
        symbol->symbolCode = symbolCode;
        // The kit writes "no stop" as an empty text.
        OVRINQuickTranscationManager::quickTranscationWithSymbol(
            {.symbol = symbol,
             .side = side,
             .lots = lots.isEmpty() ? QStringLiteral("0.01") : lots,
             .takeProfit = takeProfit.isEmpty() ? QString() : takeProfit,
             .stopLoss = stopLoss.isEmpty() ? QString() : stopLoss,
             .pending = pending,
             .version = version});
    };
}

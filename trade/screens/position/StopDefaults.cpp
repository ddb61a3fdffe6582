/*
 * Decides when a stop counts as set and works out the price a newly switched-on stop starts from,
 * and registers the cell classes that stop editors name in their rows.
 */
#include "trade/screens/position/StopDefaults.h"

#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "trade/bases/order/OVRINQuotationSLTPExpandTableViewCell.h"
#include "trade/screens/position/OVRINPositionSettingPriceCellzqv.h"
#include "ui/list/OVRINCellClasseszqv.h"

namespace stop_defaults {

void registerStopRowClasses() {
    // Repeated calls do nothing, so each editor can call this when it is built.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    OVRINCellClasseszqv::add<OVRINPositionSettingPriceCellzqv>();
    OVRINCellClasseszqv::add<OVRINQuotationSLTPTableViewCell>();
    OVRINCellClasseszqv::add<OVRINQuotationSLTPExpandTableViewCell>();
}

// Differs from isPresent: "0" is present but not set.
bool isSetStop(const QString& stop) {
    const DecimalNumber value = qj_decimalOperand(stop);
    return !value.isNaN() && !value.isZero() && !value.isNegative();
}

bool isPresent(const QString& stop) { return !stop.isEmpty(); }

QString defaultStop(const QString& price, OrderSide side, qint64 limitLevel, const QString& tickSize, bool takeProfit,
                    qint64 priceScale) {
    // Multiplying first keeps the half: level 5 gives 15 / 2 = 7 ticks, whereas 5 / 2 * 3 would
    // give 6. Level 1 gives 1, level 0 gives 0.
    const qint64 ticks = limitLevel * 3 / 2;   // 1.5 x, truncated toward zero
    return OVRINQuotationUtilzqv::sltpWithCurrenPrice(price, side, ticks, tickSize, takeProfit, priceScale);
}

} // namespace stop_defaults

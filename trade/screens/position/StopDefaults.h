#pragma once

// What the stop editors of positions and pending orders share: when a stop counts as
// set, and where a stop switched on without a value starts.

#include "foundation/util/OrderSide.h"

#include <QString>

namespace stop_defaults {

// The stop rows the editors show, made by class name.
void registerStopRowClasses();
// A stop above 0 starts its row expanded.
bool isSetStop(const QString& stop);
// The record carries a stop value.
bool isPresent(const QString& stop);
// 1.5 times the least distance (whole ticks, truncated) from the price: above it for a
// buy take-profit or a sell stop-loss, below it otherwise. Exact, not rounded.
QString defaultStop(const QString& price, OrderSide side, qint64 limitLevel, const QString& tickSize, bool takeProfit,
                    qint64 priceScale);

} // namespace stop_defaults

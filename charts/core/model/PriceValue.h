#pragma once

// The number a price text holds, as QString::toDouble() and QString::toFloat() read it, for
// the charts that read every bar in sight at every frame. A plain decimal ("-1.08345",
// "152", "0.5") is read without the locale machinery; any other text is left to QString.

#include <QString>

namespace chart_price {

double toDouble(const QString& text);
float toFloat(const QString& text);

} // namespace chart_price

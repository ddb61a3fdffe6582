#pragma once

// The fixed colours of the indicator lines, bars and marks.

#include "config/ThemeColourGroups.h"
#include <QColor>
#include <array>

namespace indicator_palette {

// The line palette, in order: the settings store colours line i with kLines[i % 4], and
// the layers with built-in keys use the same order.
inline const std::array<QColor, 4> kLines = {ChartColours().indicatorLine0, ChartColours().indicatorLine1,
                                             ChartColours().indicatorLine2, ChartColours().indicatorLine3};
inline const QColor kCyan = ChartColours().indicatorCyan;
inline const QColor kGrey = ChartColours().indicatorGrey;
// Bars and marks of rising values, and of falling ones.
inline const QColor kRise = ChartColours().indicatorRise;
inline const QColor kFall = ChartColours().indicatorFall;

} // namespace indicator_palette

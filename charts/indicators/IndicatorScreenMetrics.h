#pragma once

// Sizes and fixed colours of the indicator settings page and the landscape indicator
// list.

#include "foundation/util/UIColor+ILHexStringColor.h"

#include <QColor>

namespace indicator_screen_metrics {

// The settings page.
constexpr double kIndicatorListWidth = 90;
constexpr double kIndicatorRow = 42;
constexpr double kSettingCardRow = 100;
constexpr double kResetFooterHeight = 40;
constexpr double kInset = 15;
constexpr double kCardRadius = 5;
constexpr double kTitleTop = 12;
constexpr double kFieldWidth = 56;
constexpr double kFieldHeight = 25;
constexpr double kFieldRadius = 2;
constexpr double kSliderTop = 35;
constexpr double kSliderHeight = 30;
// The range labels' tops lie this far above the slider's bottom edge.
constexpr double kRangeLabelRise = 8;
constexpr double kIndicatorNameInset = 5;
constexpr double kBackImageShift = -5;
inline QColor cardBackground() { return colorWithHexString(QStringLiteral("EEF1FA")); }
inline QColor fieldBackground() { return colorWithHexString(QStringLiteral("DBDBDB")); }
inline QColor rangeText() { return colorWithHexString(QStringLiteral("AFAFAF")); }

// The landscape list.
constexpr double kListSeparatorInset = 5;
inline QColor listBackground() { return QColor(223, 223, 223); }

} // namespace indicator_screen_metrics

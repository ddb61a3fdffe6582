#pragma once

#include "config/ThemeColourGroups.h"

#include <chrono>

// Sizes and fixed colours of the offline order pages' shared parts: the summary row with its
// pay countdown, the bottom buttons, the tip row and the section headers.
namespace offline_order_metrics {

inline constexpr std::chrono::seconds kPayTick{1};
inline const QColor kCountdown = FundingColours().offlineCountdown;
// Summary row.
inline constexpr int kCardSide = 13, kCardTop = 10, kCardCorner = 5, kAmountTop = 30, kAmountFont = 22,
                     kCopySize = 20, kCopyGap = 15, kCountdownGap = 5, kCountdownFont = 14, kLineTop = 16,
                     kLineHeight = 35, kLineFont = 13, kLineEndGap = 10, kRowBottom = 10;
// Pages.
inline constexpr int kHeaderFont = 15, kEstimatedRow = 300, kButtonSide = 15, kButtonHeight = 42, kButtonGap = 15,
                     kButtonsBottom = 15, kSingleBottom = 10, kButtonCorner = 3, kCancelFont = 16, kRecordFont = 13,
                     kRecordGap = 5;

} // namespace offline_order_metrics

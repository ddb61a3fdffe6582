#pragma once

// Sizes of the AI tracking pages, header and rows, in one place (points).

namespace tracking_metrics {

constexpr int kFluctuationPageSize = 20;
// Fluctuations hidden behind the lock panel of a user without a live account.
constexpr int kLockedItems = 5;

namespace header {
constexpr double kBarHeight = 24, kWithChipsHeight = 58;
constexpr double kChipSpacing = 12, kChipInset = 20, kChipHeight = 20, kChipExtraWidth = 20, kChipCorner = 2;
constexpr double kChipMeasureFont = 13, kChipFont = 14;
constexpr double kTitleFont = 12, kTitleLeft = 20, kTitleHeight = 17;
constexpr double kInfoGap = 6, kInfoLineHeight = 10, kInfoIcon = 12;
constexpr double kCentreRight = 103, kCentreWidth = 65, kRightInset = 20;
} // namespace header

namespace fluctuation_row {
constexpr double kHeight = 80;
constexpr double kTimeLeft = 20, kTimeWidth = 50, kTimeFont = 12;
constexpr double kLineLeft = 84, kLineTopHeight = 20;
constexpr double kHalo = 12, kHaloCorner = 6, kDot = 8, kDotCorner = 4;
constexpr double kSymbolGap = 12, kSymbolLift = 2, kSymbolFont = 16;
constexpr double kBell = 16, kBellGap = 5;
constexpr double kContentGap = 6, kContentFont = 13;
constexpr double kChangeRight = 20, kChangeTop = 30, kChangeFont = 16;
constexpr double kHaloAlpha = 0.1;
} // namespace fluctuation_row

namespace rise_fall_row {
constexpr double kHeight = 60;
constexpr double kLeft = 20, kSymbolTop = 8, kSymbolFont = 16, kPriceGap = 6, kPriceFont = 13;
constexpr double kLineGap = 10, kLineWidth = 58, kLineHeight = 27;
constexpr double kChangeRight = 20, kChangeGap = 5, kChangeFont = 16;
constexpr double kDaysFont = 11, kDaysHeight = 14, kDaysGap = 8, kDaysCorner = 2, kDaysInsetLeft = 20, kDaysInsetRight = 5;
constexpr double kArrow = 10, kArrowLeft = 4, kTagAlpha = 0.1;
} // namespace rise_fall_row

namespace recent_row {
constexpr double kHeight = 62;
constexpr double kInset = 15, kTitleTop = 10, kTitleFont = 16, kTimeFont = 13, kTimeBottom = 10, kPriceFont = 16;
} // namespace recent_row

} // namespace tracking_metrics

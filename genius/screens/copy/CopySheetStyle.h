#pragma once

// Sizes of the copy sheet.
namespace copy_sheet_style {

constexpr double kInset = 15;
constexpr double kCorner = 15;
constexpr double kCloseSize = 15;
constexpr double kCloseTop = 11;
constexpr double kSymbolTop = 30;
constexpr double kSymbolHeight = 22;
constexpr double kSymbolFont = 18;
constexpr double kTagInset = 5;
constexpr double kTagFont = 14;
constexpr double kTagHeight = 20;
constexpr double kTagCorner = 1;
constexpr double kTagTint = 0.1;
constexpr double kPriceTop = 8;
constexpr double kPriceHeight = 17;
constexpr double kPriceFont = 13;
constexpr double kSeparatorTop = 15;
constexpr double kTableTop = 108;
constexpr double kTableStart = 299;
constexpr double kStopRowGrowth = 66;
constexpr double kTableEstimatedRow = 60;
constexpr double kBarHeight = 88;
constexpr double kBelowTable = 108;
constexpr double kCashbackFont = 13;
constexpr double kCashbackGap = 38;
constexpr double kRulesSize = 33;
constexpr double kActionWidth = 168;
constexpr double kActionHeight = 42;
constexpr double kActionTop = 12;
constexpr double kActionFont = 17;
constexpr double kActionCorner = 1;
// The stops a published order brings are moved this many least distances from the market
// when they lie on the wrong side of it.
constexpr qint64 kStopDistanceNumerator = 3, kStopDistanceDenominator = 2;

} // namespace copy_sheet_style

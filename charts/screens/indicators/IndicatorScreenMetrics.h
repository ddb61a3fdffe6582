#pragma once

// Sizes of the indicator settings page and the landscape indicator list; their colours
// are the theme's (charts group).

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

// The landscape list.
constexpr double kListSeparatorInset = 5;

} // namespace indicator_screen_metrics

// Font sizes of the folder's views.
namespace indicator_screen_metrics {
// EIChartIndexCell
inline constexpr int kEIChartIndexCellNameLabelFont = 10;
// QuotationIndicatorCell
inline constexpr int kQuotationIndicatorCellTitleLFont = 15;
// QuotationIndicatorSettingCell
inline constexpr int kQuotationIndicatorSettingCellTitleLFont = 13;
inline constexpr int kQuotationIndicatorSettingCellTextfieldFont = 13;
inline constexpr int kQuotationIndicatorSettingCellMinLFont = 12;
inline constexpr int kQuotationIndicatorSettingCellMaxLFont = 12;
// QuotationIndicatorSettingPage
inline constexpr int kQuotationIndicatorSettingPageFont = 13;
} // namespace indicator_screen_metrics

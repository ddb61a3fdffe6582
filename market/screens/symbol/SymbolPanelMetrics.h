#pragma once

// Sizes (points) of the symbol switcher, the category chips, the older
// landscape picker and the symbol share card.

namespace switcher_metrics {
constexpr double kBackdropAlpha = 0.6;
constexpr double kPanelWidth = 320;
constexpr double kDesignWidth = 375;
constexpr int kInset = 15;
constexpr int kTitleTop = 32;
constexpr int kTitleHeight = 24;
constexpr double kTitleFont = 20;
constexpr int kSearchTop = 8;
constexpr int kSearchHeight = 34;
constexpr double kSearchRadius = 4;
constexpr double kSearchFont = 12;
constexpr int kSearchIconBox = 28;
constexpr int kSearchIconInset = 10;
constexpr int kSearchIcon = 14;
constexpr int kTabsTop = 2;
constexpr int kTabsHeight = 40;
constexpr double kTabFont = 14;
constexpr int kIndicatorWidth = 24;
constexpr int kIndicatorHeight = 2;
constexpr int kRowHeight = 52;
constexpr int kStar = 20;
constexpr int kCodeGap = 10;
constexpr double kCodeFont = 16;
constexpr int kPriceTop = 8;
constexpr int kPriceHeight = 18;
constexpr double kPriceFont = 14;
constexpr int kChangeGap = 2;
constexpr int kChangeHeight = 16;
constexpr double kChangeFont = 12;
constexpr int kHeaderHeight = 24;
constexpr double kHeaderFont = 11;
constexpr int kAnimationMs = 250;
} // namespace switcher_metrics

namespace category_chip_metrics {
constexpr int kHeight = 24;
constexpr int kTitleHeight = 17;
constexpr double kFont = 13;
constexpr int kDot = 4;
constexpr double kDotRadius = 2;
constexpr double kPlainExtra = 1;
constexpr double kCountingExtra = 25;
} // namespace category_chip_metrics

namespace landscape_picker_metrics {
constexpr int kTop = 44;
constexpr int kWidth = 180;
constexpr int kRowHeight = 50;
constexpr double kCodeFont = 14;
constexpr double kDescFont = 10;
constexpr double kHeaderFont = 16;
constexpr int kHeaderLeft = 13;
constexpr int kHeaderLabelTag = 1000;
// The list's usual section header height.
constexpr int kHeaderHeight = 28;
constexpr double kShadowAlpha = 0.1;
constexpr double kShadowRadius = 6;
constexpr int kAnimationMs = 250;
} // namespace landscape_picker_metrics

namespace share_card_metrics {
constexpr int kNarrower = 50;
constexpr double kRadius = 5;
constexpr int kTitleRow = 44;
constexpr int kTitleLeft = 15;
constexpr double kTitleFont = 14;
constexpr int kStrip = 66;
} // namespace share_card_metrics

#pragma once

// Sizes of the watch list page, its footer and edit rows, and the add screen (points;
// "scaled" ones are multiplied by the screen's shorter side over 375).

namespace watch_list_metrics {

namespace footer {
constexpr double kHeight = 66, kInset = 28, kBarHeight = 34, kCorner = 3;
constexpr double kDividerWidth = 1, kDividerHeight = 14, kFont = 14, kImageSpacing = 5;
} // namespace footer

namespace edit_row {
constexpr double kStar = 20, kStarLeft = 15; // scaled left
constexpr double kNameGap = 18, kNameTop = 5, kNameFont = 16, kDescGap = 2, kDescFont = 12;
constexpr double kSortWidth = 20, kSortHeight = 11, kSortRight = 15; // scaled right
} // namespace edit_row

namespace drag {
constexpr int kAnimationMs = 250;
constexpr double kLiftScale = 1.05, kLiftAlpha = 0.98;
constexpr double kShadowX = -5, kShadowY = 0, kShadowRadius = 5, kShadowOpacity = 0.4;
} // namespace drag

namespace add_screen {
constexpr double kRowHeight = 60, kBarTop = 20, kBarHeight = 44, kCancelExtraWidth = 30, kFieldLeft = 12, kFieldGap = 5;
constexpr double kFieldCorner = 22, kFieldFont = 14, kIconBox = 44, kIconInset = 14, kIcon = 16;
constexpr double kTitleHeight = 40, kTitleFont = 14, kContentGap = 10;
constexpr double kStar = 30, kNameFont = 16, kDescFont = 12, kDescGap = 2;
constexpr double kNoResultsTop = 40;
} // namespace add_screen

} // namespace watch_list_metrics

#pragma once

// Sizes of the published-order feed and its filters.
namespace feed_style {

constexpr double kBarHeight = 44;
constexpr double kChipSpacing = 12;
constexpr double kChipHeight = 20;
constexpr double kChipFont = 13;
constexpr double kChipCorner = 3;
constexpr double kChipTextPadding = 16;
constexpr double kChipArrowInset = 8;
constexpr double kChipArrowWidth = 16;
constexpr double kSkeletonChipHeight = 24;

constexpr double kPopUpHeight = 106;
constexpr double kPopUpTop = 15;
constexpr double kPopUpSide = 20;
constexpr double kPopUpRowSpacing = 20;
constexpr double kPopUpItemSpacing = 12;
// Four items fill a row: (shorter side - kPopUpItemsInset) / 4 each.
constexpr double kPopUpItemsInset = 77;
constexpr double kPopUpItemBorder = 0.5;

constexpr int kFilterAnimationMs = 250;
constexpr double kListTopInset = 54;
constexpr double kListBottomInset = 54;
constexpr double kHostTopBar = 64;
constexpr double kHostBottomBar = 49;
constexpr int kPageSize = 20;
constexpr int kSkeletonRows = 6;

} // namespace feed_style

#pragma once

// Sizes of the home page around its rows.

namespace home_page {

constexpr int kRowGap = 8;
constexpr int kPinnedHeight = 52;
constexpr int kPinnedTitleFont = 18;
constexpr int kPinnedTitleLeft = 20;
constexpr int kPinnedTitleTop = 20;
constexpr int kPinnedTitleHeight = 26;
constexpr int kLogoWidth = 32;
constexpr int kLogoHeight = 37;
constexpr int kRightItemsWidth = 64;
constexpr int kBarButton = 22;
constexpr int kMessageButtonX = 42;
constexpr int kDot = 6;
constexpr int kFeedPageSize = 20;
constexpr int kPostPageSize = 20;

} // namespace home_page

/*
 * Holds the home page's fixed sizes and font sizes as compile-time constants in one namespace, so
 * that layout code can share them without a source file.
 */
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
// Tied to its neighbours: 42 + kBarButton 22 = 64, which is kRightItemsWidth. Change the three
// together.
constexpr int kMessageButtonX = 42;
constexpr int kDot = 6;
// The deals list does not read this value; its own source file has a separate kPageSize, also 20.
constexpr int kPostPageSize = 20;

} // namespace home_page

// Font sizes of the folder's views.
namespace home_page {
// HomeTranscationPage
inline constexpr int kHomeTranscationPageTextFont = 14;
inline constexpr int kHomeTranscationPageTitleFont = 22;
inline constexpr int kHomeTranscationPageTitleLabelFont = 18;
inline constexpr int kHomeTranscationPageEmptyTipNoDataFont = 14;
// TranscationCell
inline constexpr int kTranscationCellPhoneLabelFont = 15;
inline constexpr int kTranscationCellTimeLabelFont = 13;
inline constexpr int kTranscationCellContentLabelFont = 16;
inline constexpr int kTranscationCellTypeLabelFont = 11;
inline constexpr int kTranscationCellProfitAmountLabelFont = 18;
inline constexpr int kTranscationCellPriceLabelFont = 13;
inline constexpr int kTranscationCellFollowButtonFont = 12;
inline constexpr int kTranscationCellBaseFont = 13;
} // namespace home_page

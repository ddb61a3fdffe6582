#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace live_list_metrics {
// HomeLivingCollectionCell
inline constexpr int kHomeLivingCollectionCellTagLabelFont = 11;
inline constexpr int kHomeLivingCollectionCellTitleLFont = 14;
inline constexpr int kHomeLivingCollectionCellTimeLFont = 11;
inline constexpr int kHomeLivingCollectionCellSubscribeBFont = 11;
// LivingListCell
inline constexpr int kLivingListCellPeopleLFont = 12;
inline constexpr int kLivingListCellTimeLFont = 12;
// The smallest scale a tag or time text shrinks to in the languages with longer words.
inline constexpr double kLivingTextMinimumScale = 0.6;
inline constexpr int kLivingListCellTitleLFont = 14;
} // namespace live_list_metrics

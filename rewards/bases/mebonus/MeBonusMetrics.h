#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace rewards_mebonus_metrics {
// UserBonusCell
inline constexpr int kUserBonusCellContentLabelFont = 14;
inline constexpr int kUserBonusCellAmountLabelFont = 14;
} // namespace rewards_mebonus_metrics

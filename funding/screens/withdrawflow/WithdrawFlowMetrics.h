#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace funding_withdrawflow_metrics {
// DrawPage
inline constexpr int kDrawPageAmountFieldFont = 24;
inline constexpr int kDrawPageAllButtonFont = 14;
inline constexpr int kDrawPageBonusButtonFont = 12;
inline constexpr int kDrawPageChannelButtonFont = 15;
inline constexpr int kDrawPageRulesFont = 13;
} // namespace funding_withdrawflow_metrics

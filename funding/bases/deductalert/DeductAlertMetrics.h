#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace funding_deductalert_metrics {
// DrawRewardDeductAlert
inline constexpr int kDrawRewardDeductAlertTitleLFont = 13;
inline constexpr int kDrawRewardDeductAlertReasonBFont = 10;
inline constexpr int kDrawRewardDeductAlertContentFont = 10;
inline constexpr int kDrawRewardDeductAlertButtonFont = 13;
inline constexpr int kDrawRewardDeductAlertMeasuredTitleFont = 13;
} // namespace funding_deductalert_metrics

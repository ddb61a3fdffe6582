#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace rewards_introducer_metrics {
// CommonIntroducerView
inline constexpr int kCommonIntroducerViewActionButtonFont = 13;
inline constexpr int kCommonIntroducerViewContentLabelFont = 15;
} // namespace rewards_introducer_metrics

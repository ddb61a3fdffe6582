#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace home_launch_metrics {
// LaunchPage
inline constexpr int kLaunchPageLabel2Font = 13;
inline constexpr int kLaunchPageLabel1Font = 14;
} // namespace home_launch_metrics

#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace charts_minute_metrics {
// MinuteChart
inline constexpr int kMinuteChartAxisFont = 10;
inline constexpr int kMinuteChartLatestLabelFont = 11;
} // namespace charts_minute_metrics

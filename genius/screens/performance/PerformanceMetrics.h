#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace genius_performance_metrics {
// LineChartView
inline constexpr int kGeniusChartKitChartDefaultLabelFont = 10;
} // namespace genius_performance_metrics

#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace charts_container_metrics {
// ChartContentView
inline constexpr int kChartContentViewHighLabelFont = 9;
inline constexpr int kChartContentViewTextLabelInVerticalFont = 10;
inline constexpr int kChartContentViewTextLabelFont = 11;
// CrissCrossQueryView
inline constexpr int kCrissCrossQueryViewLabelFont = 8;
// QueryView
inline constexpr int kQueryViewTextFont = 9;
} // namespace charts_container_metrics

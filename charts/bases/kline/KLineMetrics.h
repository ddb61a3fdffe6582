#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace charts_kline_metrics {
// KLineChart
inline constexpr double kKLineChartLabelFont = 8.5;
inline constexpr int kKLineChartAxisFont = 10;
inline constexpr int kKLineChartPriceFont = 11;
inline constexpr int kKLineChartLatestNameFont = 11;
inline constexpr int kKLineChartOpenNameFont = 11;
inline constexpr int kKLineChartMarkFont = 9;
} // namespace charts_kline_metrics

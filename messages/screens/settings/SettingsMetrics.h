#pragma once

// Sizes of the notification settings pages.
namespace settings_metrics {
constexpr int kSectionHeaderHeight = 30, kSectionFont = 13, kSectionLeft = 15;
constexpr double kPushRowHeight = 44, kMessageRowHeight = 48;
constexpr double kLoadingAlpha = 0.4;
} // namespace settings_metrics

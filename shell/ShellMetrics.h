#pragma once

// Sizes of the shell's own views, in points.
namespace shell_metrics {

// The launch advertisement's buttons and hidden logo.
constexpr double kLaunchButtonFont = 16;
constexpr double kLaunchButtonFillAlpha = 0.4;
constexpr double kSkipTop = 22.5, kSkipRadius = 16;
constexpr int kSkipHeight = 32, kSkipRight = 15, kSkipExtraWidth = 30;
constexpr double kDetailRadius = 22.5;
constexpr int kDetailHeight = 45, kDetailBottom = 35, kDetailExtraWidth = 90, kDetailSideMargin = 30;
constexpr double kAdLogoWidth = 199, kAdLogoHeight = 41.5, kAdLogoBottom = 22;

} // namespace shell_metrics

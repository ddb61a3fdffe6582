#pragma once

// Sizes of the shell's own views, in points.
namespace shell_metrics {

// The launch advertisement's buttons.
constexpr double kLaunchButtonFont = 13;
constexpr int kSkipWidth = 60, kSkipHeight = 28, kSkipRight = 16, kSkipTop = 54;
constexpr int kDetailWidth = 180, kDetailHeight = 40, kDetailBottom = 110;

} // namespace shell_metrics

#pragma once

// Sizes of the shell's own views, in points.
namespace shell_metrics {

// The launch advertisement's buttons.
constexpr double kLaunchButtonFont = 13;
constexpr int kSkipWidth = 60, kSkipHeight = 28, kSkipRight = 16, kSkipTop = 54;
constexpr int kDetailWidth = 180, kDetailHeight = 40, kDetailBottom = 110;

// The launch screen's icon and name.
constexpr int kLaunchLogo = 96, kLaunchLogoRise = 60, kLaunchNameGap = 16;
constexpr double kLaunchNameFont = 24;

} // namespace shell_metrics

#pragma once

#include <chrono>

// Sizes and times of the floating price windows, in points and milliseconds.

namespace floating_metrics {

constexpr double kMargin = 40;        // between stacked windows, and below the top line
constexpr double kWidth = 55;         // a window's side
constexpr double kTopReference = 64;  // the top line before the safe area is added
constexpr int kMaxWindows = 5;
constexpr int kBadgeInset = 5;
constexpr double kBadgeFont = 9;

constexpr int kDeleteWidth = 220, kDeleteHeight = 100, kDeleteCircle = 220;
constexpr double kDeleteFont = 10, kDeleteSpacing = 7.5, kDeleteAlpha = 0.5;

constexpr std::chrono::milliseconds kSlide{250};
constexpr std::chrono::milliseconds kSnap{250};
constexpr std::chrono::milliseconds kTransition{350};
constexpr std::chrono::milliseconds kShrinkSettle{200};
// A parked page's window is deleted after its shrink has run.
constexpr std::chrono::milliseconds kCloseDelay{350};

} // namespace floating_metrics

#pragma once

// Sizes of the kit's screens and bars, in points.
namespace base_metrics {

constexpr double kLeftTitleFont = 16;         // the left-aligned title, medium
constexpr double kInViewBarTitleFont = 16;    // the in-view navigation bar's title, bold
constexpr double kTextBarButtonFont = 15;     // text bar buttons, semibold

} // namespace base_metrics

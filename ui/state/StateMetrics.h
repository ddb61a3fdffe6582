#pragma once

// Sizes of the page-load overlay and the HUD, in points.
namespace state_metrics {

constexpr double kPageLoadTextFont = 16;
constexpr double kHudMessageFont = 12;        // a text-only HUD, medium
constexpr double kHudMessageMargin = 13;
constexpr double kHudMessageCorner = 4;

} // namespace state_metrics

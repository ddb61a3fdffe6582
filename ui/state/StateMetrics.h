#pragma once

// Sizes of the page-load overlay, the HUD and the not-live bar, in points.
namespace state_metrics {

constexpr double kPageLoadTextFont = 16;
constexpr double kHudMessageFont = 12;        // a text-only HUD, medium
constexpr double kHudMessageMargin = 13;
constexpr double kHudMessageCorner = 4;
constexpr double kNotLiveHeight = 28;          // the not-live bar under a page's navigation bar
constexpr double kNotLiveFont = 12;

} // namespace state_metrics

#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace market_widgets_metrics {
// BidAskChooseProgressView
inline constexpr int kBidAskChooseProgressViewFont = 13;
} // namespace market_widgets_metrics

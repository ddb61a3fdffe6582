#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace trade_order_metrics {
// OrderForm
inline constexpr int kOrderFormTextFont = 12;
} // namespace trade_order_metrics

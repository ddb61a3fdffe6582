#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace live_input_metrics {
// ExpressionKeyboard
inline constexpr int kExpressionKeyboardTextLabelFont = 15;
inline constexpr int kExpressionKeyboardSendBFont = 15;
} // namespace live_input_metrics

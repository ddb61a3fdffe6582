#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace chat_forward_metrics {
// ChatForwardAlert
inline constexpr int kChatForwardAlertTitleLabelFont = 16;
inline constexpr int kChatForwardAlertNameLabelFont = 16;
inline constexpr int kChatForwardAlertContentLabelFont = 14;
inline constexpr int kChatForwardAlertForwardFieldFont = 14;
inline constexpr int kChatForwardAlertCancelButtonFont = 15;
inline constexpr int kChatForwardAlertSendButtonFont = 15;
} // namespace chat_forward_metrics

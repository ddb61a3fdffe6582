#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace messages_developer_metrics {
// ChatTitleView
inline constexpr int kChatTitleViewCancelButtonFont = 16;
} // namespace messages_developer_metrics

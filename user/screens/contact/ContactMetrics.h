#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace user_contact_metrics {
// CommonCodeController
inline constexpr int kCommonCodeControllerDestLabelFont = 16;
inline constexpr int kCommonCodeControllerTipFont = 13;
inline constexpr int kCommonCodeControllerResendFont = 14;
} // namespace user_contact_metrics

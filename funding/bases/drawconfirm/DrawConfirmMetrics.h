#pragma once

// Font sizes of the withdrawal's confirmation sheet. Colours come from OVRINThemeManagerzqv.
namespace draw_confirm_metrics {
inline constexpr int kTitleFont = 17;
inline constexpr int kNameFont = 14;
inline constexpr int kShownFont = 14;
} // namespace draw_confirm_metrics

#pragma once

#include <chrono>

// Sizes of the feedback form. Colours come from OVRINThemeManagerzqv.
namespace feedback_metrics {

inline constexpr int kFormHeight = 620, kTitleFont = 16, kTitleHeight = 22, kTextFont = 13, kTextHeight = 154,
                     kTextCorner = 8, kTitleGap = 10, kSectionGap = 15, kTipFont = 12, kTipHeight = 20,
                     kGridGap = 15, kContactHeight = 36, kContactSpacer = 8, kContactFont = 12, kSubmitSide = 15,
                     kSubmitHeight = 42, kSubmitGap = 35;
inline constexpr int kMaxPictures = 3, kMaxLength = 800;
inline constexpr double kFaded = 0.4;
inline constexpr const char* kFieldBackground = "f8f8f8";
inline constexpr std::chrono::milliseconds kCloseDelay{500};

} // namespace feedback_metrics

#pragma once

#include <chrono>

// What every feedback form has in common. The sizes that differ from one page to another
// come with the page's FeedbackFormData; colours come from OVRINThemeManagerzqv.
namespace feedback_form_metrics {

inline constexpr int kMaxPictures = 3, kMaxLength = 800, kPictureGap = 15;
inline constexpr int kContactHeight = 36, kContactSpacer = 8, kContactFont = 12;
inline constexpr int kSubmitSide = 15, kSubmitHeight = 42;
inline constexpr double kLineSpacing = 3;
inline constexpr std::chrono::milliseconds kCloseDelay{500};

} // namespace feedback_form_metrics

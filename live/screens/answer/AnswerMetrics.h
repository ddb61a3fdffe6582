#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace live_answer_metrics {
// LivingAnswerResultPage
inline constexpr int kLivingAnswerResultPageCompletedFont = 20;
inline constexpr int kLivingAnswerResultPageFont = 16;
inline constexpr int kLivingAnswerResultPageConfirmButtonFont = 16;
inline constexpr int kLivingAnswerResultPageReviewButtonFont = 16;
// LivingAnswerPage
inline constexpr int kLivingAnswerPageTitleFont = 17;
inline constexpr int kLivingAnswerPageOptionLabelFont = 15;
inline constexpr int kLivingAnswerPageTitleLabelFont = 16;
inline constexpr int kLivingAnswerPageFont = 16;
inline constexpr int kLivingAnswerPageNoteFont = 14;
inline constexpr int kLivingAnswerPageSubmitButtonFont = 16;
inline constexpr int kLivingAnswerPageHFont = 17;
inline constexpr int kLivingAnswerPageMeasuredAnswerFont = 14;
inline constexpr int kLivingAnswerPageAnalysisFont = 14;
} // namespace live_answer_metrics

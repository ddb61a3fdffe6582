/*
 * Holds the font sizes as integer constants, grouped by view and named by view and then by text
 * element. They are inline and constexpr, so the sources that include the header share one
 * definition, and a changed number takes effect only when those sources are built again.
 */
#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace live_playback_metrics {
// LivingAnswerPopup
inline constexpr int kLivingAnswerPopupTitleLabelFont = 20;
inline constexpr int kLivingAnswerPopupFont = 15;
inline constexpr int kLivingAnswerPopupKeepButtonFont = 16;
inline constexpr int kLivingAnswerPopupViewButtonFont = 16;
// LivingAnswerUnfoldView
inline constexpr int kLivingAnswerUnfoldViewAmountLabelFont = 12;
// This and the next two are all 13 but stay separate constants, so one text of the view can change
// size without moving the others.
inline constexpr int kLivingAnswerUnfoldViewButtonFont = 13;
inline constexpr int kLivingAnswerUnfoldViewAttributesFont = 13;
inline constexpr int kLivingAnswerUnfoldViewBubbleLabelFont = 13;
// LivingChatroomInputView
inline constexpr int kLivingChatroomInputViewLikeNumLFont = 12;
inline constexpr int kLivingChatroomInputViewInputFont = 13;
inline constexpr int kLivingChatroomInputViewLivingSaySomethingFont = 13;
// LivingInfoView
inline constexpr int kLivingInfoViewTextFont = 14;
inline constexpr int kLivingInfoViewTimeLabelFont = 14;
inline constexpr int kLivingInfoViewLabelFont = 13;
inline constexpr int kLivingInfoViewTitleLabelFont = 16;
inline constexpr int kLivingInfoViewTextSize15Font = 15;
// LivingListEmptyCell
inline constexpr int kLivingListEmptyCellEmptyLFont = 15;
// LivingTitleView
inline constexpr int kLivingTitleViewTeacherNameLabelFont = 16;
inline constexpr int kLivingTitleViewAboutButtonFont = 12;
inline constexpr int kLivingTitleViewSubscribeButtonFont = 13;
} // namespace live_playback_metrics

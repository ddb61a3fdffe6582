/*
 * Holds the sizes, font sizes, delays and one host string of the account-opening views as
 * compile-time constants, grouped by a name prefix. Being inline, a constant is one entity across
 * the source files that include this header, so defining it here causes no clash at link time. The
 * namespace is closed and reopened between groups, yet the names share one scope, so the prefixes
 * must keep them apart.
 */
#pragma once

// Sizes of the account-opening sheets and views. Colours come from OVRINThemeManagerzqv.
namespace opening_metrics {

// Demo-opened sheet.
inline constexpr int kDemoClose = 20, kDemoCloseInset = 20, kDemoTitleInset = 30, kDemoTitleToClose = 15,
                     kDemoOpenLiveInset = 20, kDemoOpenLiveHeight = 61, kDemoGap = 15, kDemoNoteRadius = 6,
                     kDemoNoteInsetV = 12, kDemoNoteInsetH = 15, kDemoTradeInset = 15, kDemoTradeHeight = 42,
                     kDemoTradeBottom = 25;

// Both sheets.
inline constexpr int kSheetTopCorner = 16;

// Live-under-review sheet.
inline constexpr int kReviewInset = 20, kReviewTitleTop = 30, kReviewContentGap = 15, kReviewButtonHeight = 42,
                     kReviewButtonGap = 20, kReviewBottom = 20;

} // namespace opening_metrics

namespace opening_metrics {

// Flow progress bar.
inline constexpr int kProgressHeight = 27, kProgressInset = 20, kProgressGap = 12, kProgressLabelHeight = 18,
                     kProgressLabelFont = 13, kProgressSegmentHeight = 2, kProgressSegmentTag = 10000;
// Milliseconds, unlike the lengths and font sizes declared just above: a quarter of a second.
inline constexpr int kProgressAnimationMs = 250;

// Flow success alert.
inline constexpr int kSuccessWidth = 315, kSuccessRadius = 13, kSuccessBackdropHeight = 144, kSuccessClose = 24,
                     kSuccessCloseInset = 10, kSuccessTitleInset = 20, kSuccessTitleTop = 37, kSuccessTitleFont = 21,
                     kSuccessSubtitleGap = 9, kSuccessSubtitleFont = 14, kSuccessImageWidth = 277,
                     kSuccessImageHeight = 156, kSuccessImageGap = 20, kSuccessButtonGap = 4, kSuccessButtonBottom = 24,
                     kSuccessButtonExtra = 120, kSuccessButtonMax = 275, kSuccessButtonHeight = 44,
                     kSuccessButtonFont = 16, kSuccessButtonIconGap = 4;
// Also milliseconds. At 500 it is twice kProgressAnimationMs, so a progress animation started at
// the same moment has ended before this delay runs out.
inline constexpr int kSuccessPopDelayMs = 500;

} // namespace opening_metrics

namespace opening_metrics {

// Flow leverage step.
inline constexpr int kStepInset = 20, kStepTitleHeight = 27, kStepTitleFont = 23, kStepDescGap = 15, kStepDescFont = 14,
                     kStepNoteGap = 5, kStepNoteFont = 11, kStepNoteInsetV = 8, kStepNoteInsetH = 12, kStepNoteRadius = 4,
                     kStepSeparatorGap = 15, kStepTipGap = 18, kStepTipFont = 15, kStepGridGap = 12, kStepGridHeight = 40,
                     kStepItemGap = 15, kStepNextGap = 35, kStepNextHeight = 44, kStepCellHeight = 40, kStepCellFont = 17,
                     kStepCellRadius = 4, kStepColumns = 3;

} // namespace opening_metrics

namespace opening_metrics {

// Agreements step and sheet.
// The broker's public H5 host of the sheet's documents.
inline constexpr const char* kAgreementSheetHost = "https://h5.ovrin.com";
// The widths add up across a row: on a view 375 wide, an inset of 20 on both sides, a cancel width
// of 120 and a gap of 15 leave 200.
inline constexpr int kAgreementInset = 20, kAgreementTitleFont = 23, kAgreementIntroGap = 15, kAgreementIntroFont = 14,
                     kAgreementLineGap = 10, kAgreementLinksGap = 15, kAgreementLinksFont = 14, kAgreementLinksSpacing = 12,
                     kAgreementNoteGap = 12, kAgreementNoteFont = 12, kAgreementButtonGap = 20, kAgreementCancelWidth = 120,
                     kAgreementButtonHeight = 44, kAgreementButtonFont = 16, kAgreementButtonRadius = 4, kAgreementButtonsGap = 15,
                     kAgreementTabBar = 44;
// At a row height of 30, eight documents take 240. OVRINTradeOpenAgreementsViewzqv::rowHeight()
// returns its own literal 30, so a new value here must be entered there too if the two are to
// agree.
inline constexpr int kSheetCardRadius = 6, kSheetCardInset = 15, kSheetTitleTopGap = 20, kSheetTitleFont = 20,
                     kSheetIntroGap = 20, kSheetIntroFont = 11, kSheetTableGap = 10, kSheetRowHeight = 30, kSheetRowFont = 14,
                     kSheetButtonHeight = 50, kSheetButtonBottom = 5, kSheetButtonFont = 16;
// A fraction of a width, not a length, which is why it is a double among ints: 0.8 of 375 is 300.
inline constexpr double kSheetWidthShare = 0.8;

} // namespace opening_metrics

namespace opening_metrics {

// Flow screen: the progress bar under the navigation bar, the steps below it.
inline constexpr int kFlowProgressTop = 10, kFlowStepGap = 24;

} // namespace opening_metrics

// Font sizes of the folder's views.
namespace opening_metrics {
// OpenDemoAccountSuccessSheetView
inline constexpr int kOpenDemoAccountSuccessSheetViewTitleLabelFont = 16;
inline constexpr int kOpenDemoAccountSuccessSheetViewOpenLiveButtonFont = 16;
inline constexpr int kOpenDemoAccountSuccessSheetViewSubtitleLabelFont = 13;
// OpenLiveReviewSheetView
inline constexpr int kOpenLiveReviewSheetViewTitleLabelFont = 16;
// The same 16 and 13 as in the demo sheet, kept as separate constants so that one sheet's text can
// change without the other's.
inline constexpr int kOpenLiveReviewSheetViewContentLabelFont = 13;
} // namespace opening_metrics

#pragma once

// Sizes and fixed colours of the account-opening sheets and views. Colours that follow the
// theme come from OVRINThemeManagerzqv; these are the sheets' own.
namespace opening_metrics {

// Demo-opened sheet.
inline constexpr const char* kDemoNoteBackgroundHex = "F8F8F8";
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

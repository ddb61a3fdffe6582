#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace funding_beneficiary_metrics {
// DrawAuthInfoPage
inline constexpr int kDrawAuthInfoPageNameFont = 14;
inline constexpr int kDrawAuthInfoPageValueFont = 14;
// DrawAuthInputCell
inline constexpr int kDrawAuthInputCellPickerFont = 15;
inline constexpr int kDrawAuthInputCellFieldFont = 15;
inline constexpr int kDrawAuthInputCellSendFont = 14;
inline constexpr int kDrawAuthInputCellTipFont = 13;
inline constexpr int kDrawAuthInputCellTitleFont = 14;
inline constexpr int kDrawAuthInputCellBottomTextFont = 12;
inline constexpr int kDrawAuthInputCellWarningFont = 11;
// The phone row's calling-code button before the number.
inline constexpr int kDrawAuthInputCellCallingCodeFont = 15;
inline constexpr int kDrawAuthInputCellCallingCodeWidth = 78;
// DrawAuthInputPage's section headers
inline constexpr int kDrawAuthInputPageTitleFont = 24;
inline constexpr int kDrawAuthInputPageSubtitleFont = 14;
// DrawAuthInputGenderCell
inline constexpr int kDrawAuthInputGenderLabelFont = 14;
inline constexpr int kDrawAuthInputGenderButtonFont = 10;
// DrawZotaBankCardPage
inline constexpr int kDrawZotaBankCardPageDescFont = 14;
// DrawSummaryPage (the EPAY and ZOTA summaries)
inline constexpr int kDrawSummaryTitleFont = 24, kDrawSummaryTipFont = 14, kDrawSummaryModifyFont = 13,
                     kDrawSummaryRowFont = 13, kDrawSummarySectionFont = 14;
inline constexpr int kDrawSummarySide = 15, kDrawSummaryTitleTop = 40, kDrawSummaryTipGap = 12,
                     kDrawSummaryTipBottom = 15, kDrawSummarySection = 50, kDrawSummaryRing = 14,
                     kDrawSummaryRingBorder = 4, kDrawSummaryRingGap = 10, kDrawSummaryFooter = 108,
                     kDrawSummaryModifyTop = 48, kDrawSummaryModifyHeight = 36, kDrawSummaryModifyExtra = 54,
                     kDrawSummaryButton = 42, kDrawSummaryBottom = 10, kDrawSummaryGap = 18, kDrawSummaryRow = 44;
inline constexpr int kDrawAuthInfoModifyImageGap = 6;
inline constexpr double kDrawSummaryModifyBorder = 0.5;
// OldDrawAuthSelectBankPage
inline constexpr int kOldDrawAuthSelectBankPageCellFont = 13;
inline constexpr int kOldDrawAuthSelectBankPageLabelFont = 13;
} // namespace funding_beneficiary_metrics

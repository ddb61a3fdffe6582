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
// DrawZotaInfoPage
inline constexpr int kDrawZotaInfoPageTipFont = 14;
inline constexpr int kDrawZotaInfoPageModifyButtonFont = 13;
inline constexpr int kDrawZotaInfoPageCellFont = 13;
inline constexpr int kDrawZotaInfoPageLabelFont = 14;
// OldDrawAuthSelectBankPage
inline constexpr int kOldDrawAuthSelectBankPageCellFont = 13;
inline constexpr int kOldDrawAuthSelectBankPageLabelFont = 13;
} // namespace funding_beneficiary_metrics

#pragma once

// Sizes of the views in this folder. Colours come from OVRINThemeManagerzqv.

// Font sizes of the folder's views.
namespace funding_beneficiary_metrics {
// DrawAuthInfoPage
inline constexpr int kDrawAuthInfoPageNameFont = 14;
inline constexpr int kDrawAuthInfoPageValueFont = 14;
// DrawAuthInputCell
inline constexpr int kDrawAuthInputCellPickerFont = 15;
inline constexpr int kDrawAuthInputCellMaleFont = 15;
inline constexpr int kDrawAuthInputCellFemaleFont = 15;
inline constexpr int kDrawAuthInputCellFieldFont = 15;
inline constexpr int kDrawAuthInputCellSendFont = 14;
// DrawZotaBankCardPage
inline constexpr int kDrawZotaBankCardPageDescFont = 14;
// DrawZotaInfoPage
inline constexpr int kDrawZotaInfoPageTipFont = 14;
inline constexpr int kDrawZotaInfoPageModifyButtonFont = 13;
inline constexpr int kDrawZotaInfoPageCellFont = 13;
inline constexpr int kDrawZotaInfoPageLabelFont = 14;
// OldDrawAuthSelectBankPage
inline constexpr int kOldDrawAuthSelectBankPageCellFont = 15;
inline constexpr int kOldDrawAuthSelectBankPageLabelFont = 13;
} // namespace funding_beneficiary_metrics

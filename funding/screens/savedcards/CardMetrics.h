#pragma once

// Sizes and fonts of the card deposit screens. Colours come from OVRINThemeManagerzqv.
namespace card_metrics {

// Bottom buttons of the saved-card and card form pages.
inline constexpr int kButtonSide = 20, kButtonHeight = 36, kButtonCorner = 18, kButtonBottom = 10, kButtonGap = 10,
                     kButtonFont = 16, kAddImageGap = 5, kDeleteImageGap = 6;
// Saved-card row.
inline constexpr int kRowTop = 15, kRowLineGap = 10, kRowFont = 14, kTagFont = 10, kTagHeight = 16, kTagInset = 5,
                     kTagGap = 10, kEstimatedRow = 100;
// Confirmation sheet.
inline constexpr int kSheetCorner = 6, kSheetTitleTop = 15, kSheetTitleFont = 17, kSheetPairGap = 10,
                     kSheetPairTitleFont = 18, kSheetPanelGap = 15, kSheetPanelRow = 20, kSheetPanelRowGap = 5,
                     kSheetPanelInset = 10, kSheetPanelFont = 13, kSheetButtonsGap = 20, kSheetButtonHeight = 40,
                     kSheetButtonFont = 15;
// Card form.
inline constexpr int kFormFieldGap = 10, kFormCentreGap = 5, kFormAccessory = 30, kFormEyeWidth = 50, kCvvMax = 4,
                     kCvvMin = 3, kHeaderTitleFont = 20, kHeaderTipFont = 11, kHeaderSide = 20, kHeaderTop = 5,
                     kHeaderBottom = 10, kCheckBoxFont = 12, kCheckBoxHeight = 20, kCheckBoxGap = 5, kEstimatedForm = 300,
                     kCheckImageGap = 3;
// Issuer picker.
inline constexpr int kPickerTitleTop = 10, kPickerTitleFont = 14, kPickerHeight = 100, kPickerGap = 15,
                     kPickerButtonHeight = 36, kPickerBottom = 10;
inline constexpr double kPickerWidthShare = 0.8;

} // namespace card_metrics

// Font sizes of the folder's views.
namespace card_metrics {
// CardListPage
inline constexpr int kCardListPageCardMsgEmptyFont = 14;
} // namespace card_metrics

/*
 * Gives the settings views their layout numbers as compile-time constants, inline so that many
 * source files can include them without duplicate definitions. Half sizes and opacities are
 * doubles, most other sizes are ints. Some values are sums of others but written as plain
 * literals, so changing one part does not carry over: kRowSideLoss, 75, equals two kRowInset plus
 * the three kRowGap between four columns, 30 + 45.
 */
#pragma once

// Sizes of the leverage views, the trade settings page, the demo account page and its
// reset alert. Colours come from OVRINThemeManagerzqv.
namespace settings_metrics {

// Leverage option cell.
inline constexpr int kOptionRadius = 9, kOptionFont = 16;

// Leverage picker sheet.
inline constexpr double kPickerSideLoss = 76, kPickerTextLoss = 106, kPickerFixedHeight = 118.5,
                        kPickerItemWidth = 110.5, kPickerItemHeight = 30.5, kPickerRowHeight = 45.5, kPickerTitleAlpha = 0.6;
// Two picker values above depend on this group and have to change with it: kPickerRowHeight is
// kPickerItemHeight plus kPickerLineGap, 30.5 + 15 = 45.5, and kPickerTextLoss is kPickerSideLoss
// plus kPickerInset on both sides, 76 + 30 = 106.
inline constexpr int kPickerRadius = 10, kPickerTitleTop = 15, kPickerTitleHeight = 25, kPickerInset = 15,
                     kPickerTextTop = 8, kPickerTipTop = 10, kPickerTipHeight = 15, kPickerGridTop = 5,
                     kPickerItemGap = 30, kPickerLineGap = 15, kPickerGridInsetV = 15, kPickerGridInsetH = 23,
                     kPickerTextFont = 13, kPickerTextSpacing = 3, kPickerTitleFont = 18, kPickerConfirmFont = 17;

// Leverage row of the trade settings page.
inline constexpr int kRowOptionRadius = 5, kRowColumns = 4, kRowTitleTop = 12, kRowTitleHeight = 20, kRowTitleFont = 15,
                     kRowGridTop = 44, kRowGridBottom = 15, kRowItemHeight = 25, kRowGap = 15, kRowInset = 15,
                     kRowSideLoss = 75;

// Trade settings page.
inline constexpr int kSettingRowHeight = 44, kSectionHeaderHeight = 30, kSectionHeaderFont = 12, kSectionHeaderInset = 15;

// MT5 leverage page.
inline constexpr int kAdjustRowHeight = 40, kAdjustTextFont = 14, kAdjustInset = 15, kAdjustTick = 16;
// Declared apart from its group because the half needs a double; an int would cut it to 13.
inline constexpr double kAdjustTickRight = 13.5;
inline constexpr int kSaveFont = 15;

} // namespace settings_metrics

namespace settings_metrics {

// Demo account page.
inline constexpr int kDemoInset = 15, kDemoCardRadius = 12, kDemoCardPadding = 18, kDemoRowGap = 20, kDemoRowGap2 = 15,
                     kDemoColumnLoss = 84, kDemoWatermarkFont = 48, kDemoWatermarkTop = 10, kDemoExpiryTop = 10,
                     kDemoExpiryFont = 14, kDemoButtonTop = 12, kDemoButtonHeight = 42, kDemoBandTop = 18,
                     kDemoBandHeight = 8, kDemoPictureTop = 44, kDemoPictureWidth = 164, kDemoPictureHeight = 109,
                     kDemoRuleTop = 20, kDemoRule2Top = 8, kDemoActionTop = 20, kDemoActionHeight = 36,
                     kDemoActionRadius = 18, kDemoActionExtra = 120, kDemoActionBottom = 120, kDemoTitleFont = 12,
                     kDemoEquityFont = 24, kDemoValueFont = 14;
// An opacity from 0 to 1, so the watermark is barely visible.
inline constexpr double kDemoWatermarkAlpha = 0.02;
inline constexpr double kDemoEquityThreshold = 50000;
// 15 days of 86400 seconds. The type is Qt's, so a Qt header has to come before this one in an
// including file.
inline constexpr qint64 kDemoExtendWindowSeconds = 1296000;

// Reset demo funds alert.
inline constexpr double kResetWarningAlpha = 0.24, kResetOptionWidth = 107.5;
// kResetOptionRadius is half of kResetOptionHeight, 17 of 34, which gives fully round ends. Two
// kResetOptionWidth and one kResetOptionGap make 215 + 15 = 230, the same as kResetButtonWidth.
inline constexpr int kResetWidth = 315, kResetRadius = 3, kResetTitleTop = 24, kResetInset = 15, kResetBoxInset = 12,
                     kResetBoxTop = 20, kResetIcon = 14, kResetIconLeft = 8, kResetIconTop = 16, kResetTextTop = 14,
                     kResetQuestionTop = 20, kResetOptionHeight = 34, kResetOptionTop = 18, kResetOptionSide = 30,
                     kResetOptionGap = 15, kResetOptionExtra = 70, kResetOptionRadius = 17, kResetOptionIconGap = 8,
                     kResetButtonWidth = 230, kResetButtonHeight = 42, kResetButtonTop = 40, kResetCancelTop = 15,
                     kResetCancelBottom = 28, kResetTitleFont = 18, kResetTextFont = 14, kResetCancelFont = 16;

} // namespace settings_metrics

// Font sizes of the folder's views.
namespace settings_metrics {
// DemoAccountManagePage
inline constexpr int kDemoAccountManagePageRule2Font = 13;
} // namespace settings_metrics

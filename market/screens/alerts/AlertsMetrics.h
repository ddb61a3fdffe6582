/*
 * Gives the alert views shared compile-time numbers, so that code sizing a container and code
 * placing its content read the same value. Many of them depend on each other: a container's height
 * has to cover the gaps and heights inside it, and nothing checks that, so add up the group again
 * after changing one. The constants are inline, so every source file that includes them shares one
 * definition.
 */
#pragma once

// Sizes and fonts of the price-alert screens. Colours come from OVRINThemeManagerzqv.
namespace alerts_metrics {

// Shared.
inline constexpr int kSide = 15;                       // margins from the screen's edges
inline constexpr double kLayoutSeconds = 0.25;         // tip bar and batch bar slides

// Triggered-alert sheet.
inline constexpr int kTriggeredWidth = 248, kTriggeredHeight = 295, kTriggeredCorner = 9, kTriggeredImage = 131,
                     kTriggeredTitleGap = 12, kTriggeredContentGap = 10, kTriggeredButtonWidth = 124,
                     kTriggeredButtonHeight = 48;
// The button width above is half of the sheet's, 2 x 124 = 248, so the two numbers belong
// together.
inline constexpr int kTriggeredTitleFont = 18, kTriggeredButtonFont = 13, kTriggeredPriceFont = 13,
                     kTriggeredConditionFont = 12;
inline constexpr double kTriggeredLineSpacing = 5;

// Symbol alert list.
inline constexpr int kHeaderHeight = 60, kHeaderBand = 5, kHeaderTitleTop = 8, kHeaderTitleHeight = 19,
                     kHeaderPriceGap = 5, kHeaderPriceHeight = 17;
inline constexpr int kHeaderTitleFont = 15, kHeaderPriceFont = 13;
// The two texts use 10 + 17 + 4 + 16 = 47 of the row's 56, which leaves 9 below the description.
inline constexpr int kRowHeight = 56, kRowTitleTop = 10, kRowTitleHeight = 17, kRowDescGap = 4, kRowDescHeight = 16;
inline constexpr int kRowTitleFont = 13, kRowDescFont = 12, kNavigationLinkFont = 12;

// Alert form.
inline constexpr int kFormHeight = 320, kFormTitleTop = 8, kFormTitleHeight = 19, kFormPriceGap = 4,
                     kFormSectionTop = 55, kFormSectionHeight = 20, kFormChoiceRow = 45, kFormDirectionBlock = 85,
                     kFormPriceLabelHeight = 17, kFormEditorWidth = 200,
                     kFormRemindTop = 8, kFormRemindHeight = 20;
// Centres the price label in what the direction block has left under its radio row: 85 - 45 = 40,
// and (40 - 17) / 2 = 11.5. Work it out again when one of those three heights changes.
inline constexpr double kFormPriceLabelGap = 11.5;
inline constexpr int kFormTitleFont = 15, kFormPriceFont = 13, kFormSectionFont = 12, kFormLabelFont = 13,
                     kFormEditorFont = 13;
// The dot leaves (12 - 8) / 2 = 2 around it inside the ring, of which the ring's border of 1 takes
// half.
inline constexpr int kRadioRing = 12, kRadioDot = 8, kRadioGap = 10, kRadioFont = 13;
inline constexpr int kFooterHeight = 60, kFooterButtonWidth = 130, kFooterButtonHeight = 30, kFooterButtonCorner = 4,
                     kFooterImageGap = 10, kFooterFont = 13;
inline constexpr double kFooterBorderAlpha = 0.5;
inline constexpr int kShakeTimes = 5;
inline constexpr double kShakeDistance = 5, kShakeSeconds = 0.03;
// Kept as text because 0.01 has no exact value as a double.
inline constexpr const char* kMinimumLevel = "0.01";

// Add and change screen.
inline constexpr int kActionTop = 15, kActionTipFont = 11, kActionButtonGap = 8, kActionButtonHeight = 36,
                     kActionButtonCorner = 18, kActionDeleteGap = 12, kActionButtonFont = 16, kActionBottom = 15;

// All-alerts screen.
inline constexpr int kAllTopHeight = 84, kAllSwitchLabelTop = 12, kAllBandTop = 40, kAllBandHeight = 5,
                     kAllChipRowHeight = 38, kAllChipGap = 20, kAllGroupHeader = 38, kAllRowHeight = 55,
                     kAllGroupFooter = 5, kAllBatchHeight = 40, kAllEditIndent = 36, kAllMark = 12,
                     kAllClosedHeight = 14, kAllClosedExtra = 12, kAllClosedGap = 12, kAllClosedCorner = 2,
                     kAllBatchImageGap = 8;
inline constexpr int kAllSwitchFont = 13, kAllSymbolFont = 15, kAllPriceFont = 13, kAllTitleFont = 13,
                     kAllDescFont = 12, kAllClosedFont = 10, kAllBatchFont = 12, kAllManageFont = 12,
                     kAllEmptyFont = 14;
inline constexpr int kAllRowTitleTop = 10, kAllRowDescGap = 4;

// Notification-off tip bar.
inline constexpr int kTipHeight = 30, kTipClose = 12, kTipCloseRight = 10, kTipOpenExtra = 18, kTipOpenHeight = 14,
                     kTipOpenGap = 8, kTipOpenCorner = 2, kTipTextLeft = 15, kTipTextTrail = 28, kTipTextReserve = 45,
                     kTipFont = 10;
// In milliseconds, unlike the durations above, which are in seconds.
inline constexpr int kTipMarqueeStepMs = 30;

// Category chip.
inline constexpr int kChipHeight = 24, kChipFont = 13, kChipDot = 4;

} // namespace alerts_metrics

/*
 * Compile-time sizes and shared image and font names, which the screens' code reads when it builds
 * its layouts. Many values are tied by arithmetic although each is written as a plain number, so
 * changing one usually means changing its partners too. Names that start with kSheet belong to no
 * single sheet: the stop sheet takes its button, table gap and corner from them. The two structs
 * near the top bundle the card figures for the shared trade-card code.
 */
#pragma once

// Sizes and fonts of the open-position screens: the list's cards, the
// close sheet, the stop-loss and take-profit sheet and the trading-profit alert. Theme
// colours come from OVRINThemeManagerzqv.

#include "trade/screens/position/TradeCardSizes.h"

#include <QString>

namespace position_style {

// ---- list cards -------------------------------------------------------------------------
constexpr double kCardRowHeight = 158;
// Equals kProtectedTitleTop - kTitleTop, 42 - 20 = 22: a protection card grows by just as much as
// its title moves down, so everything below the title keeps its spacing.
constexpr double kProtectionExtra = 22;   // the badge row of the protection cards
constexpr double kTipExtra = 34;          // the publish strip of the tip cards
constexpr double kCardGap = 8;            // grey strip between cards
constexpr double kCardCorner = 8;
constexpr double kCardInset = 20;
constexpr double kTitleTop = 20;
// Leaves room for the badge above the title: kProtectionTop 10 + kProtectionHeight 22 + 10 below
// it = 42.
constexpr double kProtectedTitleTop = 42;
constexpr double kTitleHeight = 20;
constexpr double kSideGap = 12;
constexpr double kSideHeight = 18;
constexpr double kPriceTop = 8;
constexpr double kChangeGap = 12;
constexpr double kStopTop = 6;
// A share rather than a fixed offset, so the column moves with the screen: 200 points at a shorter
// side of 375, 220.8 at 414. The .0 keeps the division in floating point; as integers it would
// give 0.
constexpr double kTakeProfitShare = 200.0 / 375.0;   // of the screen's shorter side
constexpr double kLineTop = 8;
constexpr double kLineInset = 15;
constexpr double kButtonsTop = 10;
constexpr double kButtonWidth = 64, kButtonHeight = 26, kButtonCorner = 3, kButtonGap = 20;
// The corner is half the height (18 / 2 = 9), which gives round ends. Change both together.
constexpr double kVoucherWidth = 29, kVoucherHeight = 18, kVoucherTop = 2, kVoucherCorner = 9;
constexpr double kProtectionWidth = 88, kProtectionHeight = 22, kProtectionTop = 10;
// Equal to kTipExtra + kCardGap, 34 + 8 = 42.
constexpr double kTipCardBottom = 42;
constexpr double kTipStripInset = 8;
constexpr double kTipLeft = 15;
constexpr double kTipImageGap = 4;
constexpr double kArrowRight = 15, kArrowRightDrop = 2;
constexpr double kArrowChange = 12, kArrowChangeDrop = 1;
constexpr double kClosedMarketAlpha = 0.5;
// Alpha of the side tag's background; its text and border use the same colour at full strength.
constexpr double kTagTint = 0.1;

constexpr double kTitleFont = 16, kSideFont = 11, kProfitFont = 16, kPercentFont = 14, kPriceFont = 14,
                 kStopFont = 12, kTimeFont = 13, kButtonFont = 12, kTipFont = 12;
// Filled by position, and the values are plain numbers, so two swapped entries would still
// compile. Keep the order in step with the fields of the structs in TradeCardSizes.h.
inline constexpr trade_card::TitleSizes kTitleSizes{kTitleFont, kSideFont, kSideGap, kSideHeight};
inline constexpr trade_card::ButtonSizes kButtonSizes{kButtonFont, kButtonWidth, kButtonHeight, kButtonCorner,
                                                      kCardInset, kButtonGap, kButtonsTop};

// Marked inline so that all files including this header share one string object instead of each
// holding a copy.
inline const QString kNumberRegular = QStringLiteral("Roboto-Regular");
inline const QString kNumberMedium = QStringLiteral("Roboto-Medium");
inline const QString kNumberBold = QStringLiteral("Roboto-Bold");

// Images are looked up by these names at run time, so the compiler does not notice a misspelt one.
inline const QString kArrowUpImage = QStringLiteral("ovrin_image_trade_arrow_up");
inline const QString kArrowDownImage = QStringLiteral("ovrin_image_trade_arrow_down");
inline const QString kArrowRightImage = QStringLiteral("ovrin_image_trade_arrow_right");
inline const QString kVoucherImage = QStringLiteral("ovrin_image_voucher");
inline const QString kProtectionImage = QStringLiteral("ovrin_image_trade_protection");
inline const QString kTipImage = QStringLiteral("ovrin_image_in_theme");
inline const QString kCloseImage = QStringLiteral("ovrin_image_close");

// ---- list ---------------------------------------------------------------------------------
constexpr double kEmptyRaise = 232;   // the empty state is raised by a quarter of this

// ---- close sheet ------------------------------------------------------------------------
constexpr double kCloseRowHeight = 40;
// With kCloseRowHeight this makes 3 x 40 = 120 points of rows.
constexpr int kCloseRows = 3;
constexpr double kCloseTitleHeight = 45, kCloseTitleFont = 16;
constexpr double kCloseInfoHeight = 35, kCloseInfoFont = 11;
constexpr double kCloseRowFont = 12;
constexpr double kCloseStepperWidth = 120, kCloseStepperRight = 13, kCloseStepperFont = 13;
constexpr double kCloseSwitchRight = 15;
constexpr double kSheetButtonHeight = 42, kSheetButtonInset = 15, kSheetButtonBottom = 10, kSheetTableGap = 10;
constexpr double kSheetCorner = 10;

// ---- stop-loss and take-profit sheet ----------------------------------------------------
constexpr double kSettingRowHeight = 40;
constexpr int kSettingRows = 4;
constexpr double kSettingTitleTop = 32, kSettingTitleFont = 18;
constexpr double kSettingRuleTop = 12, kSettingRuleHeight = 0.5, kSettingRuleInset = 15;
// In the stop sheet the inset sets only the distance from the top; the distance from the right
// edge is the theme's xPadding.
constexpr double kSettingCloseSize = 15, kSettingCloseInset = 15;
// The first value is the gap under the title when the sheet is built, the second replaces it once
// the table's measured content reaches the table's height.
constexpr double kSettingTableTop = 12, kSettingTableGrownTop = 24;
// Only an estimate for the table before its rows are measured; the real heights come from the
// cells' own layout.
constexpr double kSettingEstimatedRow = 60;

// The price row of the stop and pending editors.
constexpr double kPricePanelInsetX = 15, kPricePanelInsetY = 12, kPricePanelCorner = 3;
constexpr double kPriceHeadlineInset = 15, kPriceHeadlineFont = 16, kPriceTagGap = 12, kPriceTagFont = 11;
constexpr double kPriceViewsTop = 12, kPriceViewsGap = 10, kPriceViewsHeight = 38, kPriceViewsBottom = 15;
constexpr double kPriceCaptionFont = 14, kPriceValueFont = 16, kPriceCaptionGap = 4;

// ---- trading-profit alert ----------------------------------------------------------------
constexpr double kProfitAlertWidth = 320;
constexpr double kProfitImageWidth = 250, kProfitImageHeight = 114;
constexpr double kProfitBackgroundTop = 48;
constexpr double kProfitTopLabelTop = 74, kProfitTopLabelHeight = 15, kProfitTopLabelWidth = 120,
                 kProfitTopLabelFont = 13;
// Leaves 320 - 2 x 62 = 196 points between the insets, the same as kProfitDepositWidth, so text
// and button line up at equal width.
constexpr double kProfitTextInset = 62;
constexpr double kProfitTitleTop = 20, kProfitTitleFont = 14;
// At the smallest scale the amount is drawn at 36 x 0.5 = 18 points.
constexpr double kProfitAmountTop = 12, kProfitAmountFont = 36, kProfitAmountMinScale = 0.5;
constexpr double kProfitSubtitleTop = 12, kProfitSubtitleFont = 15;
constexpr double kProfitDepositTop = 25, kProfitDepositWidth = 196, kProfitDepositHeight = 44,
                 kProfitDepositFont = 16;
constexpr double kProfitNoTipTop = 9, kProfitNoTipHeight = 20, kProfitNoTipFont = 14;
constexpr double kProfitCloseTop = 23, kProfitCloseSize = 24, kProfitCloseBottom = 15;
inline const QString kProfitImage = QStringLiteral("ovrin_image_trade_profit_image");
inline const QString kProfitBackgroundImage = QStringLiteral("ovrin_image_trade_profit_background");
inline const QString kProfitCloseImage = QStringLiteral("ovrin_image_trade_profit_close");

} // namespace position_style

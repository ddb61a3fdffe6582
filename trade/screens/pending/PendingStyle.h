/*
 * The numbers the pending-order surfaces are laid out with, kept in one header so that code
 * building them shares the same values. Nearly all are constexpr doubles with no logic behind
 * them; those written as a share are fractions to be multiplied by a length, the alphas run from 0
 * to 1, and the rest are plain sizes. Two groups of list-card numbers are also packed into
 * trade_card structures, which lets card-building code take them as a single argument.
 */
#pragma once

// Sizes and fonts of the pending-order screens: the list's cards, the edit sheet, the
// cancel alert and the detail page. Theme colours come from OVRINThemeManagerzqv.

#include "trade/screens/position/TradeCardSizes.h"

#include <QString>

namespace pending_style {

// ---- list cards ---------------------------------------------------------------------------
constexpr double kCardRowHeight = 158;
constexpr double kCardGap = 8, kCardCorner = 8;
constexpr double kTitleLeft = 25, kTitleTop = 13, kTitleFont = 16;
constexpr double kSideGap = 10, kSideHeight = 15, kSideFont = 11;
constexpr double kPriceTop = 8, kPriceGap = 8, kPriceFont = 12, kPriceCaptionGap = 4;
// A fraction of the width, not a length: about 0.533, so 200 on a width of 375 and about 221 on
// 414. The ".0" matters, because 200 / 375 in integers is 0.
constexpr double kCurrentShare = 200.0 / 375.0;
constexpr double kRight = 20;
constexpr double kStopTop = 6, kStopHeight = 16, kStopFont = 12;
constexpr double kLineInset = 15, kLineTop = 6;
constexpr double kButtonTop = 8, kButtonRight = 15, kButtonWidth = 64, kButtonHeight = 26, kButtonGap = 15,
                 kButtonCorner = 3, kButtonFont = 12;
constexpr double kTimeLeft = 15, kTimeFont = 12;
constexpr double kClosedMarketAlpha = 0.5;
// Filled by position, and the members are set from plain doubles: title font, side font, side gap,
// side height. Two swapped values would still compile.
inline constexpr trade_card::TitleSizes kTitleSizes{kTitleFont, kSideFont, kSideGap, kSideHeight};
// The order here differs from the declarations above: font, width, height, corner, right, gap,
// top.
inline constexpr trade_card::ButtonSizes kButtonSizes{kButtonFont, kButtonWidth, kButtonHeight, kButtonCorner,
                                                      kButtonRight, kButtonGap, kButtonTop};
inline const QString kNumberRegular = QStringLiteral("Roboto-Regular");
constexpr double kEmptyRaise = 232;

// ---- edit sheet -------------------------------------------------------------------------
constexpr double kEditRowHeight = 40;
// Four rows of kEditRowHeight make 4 * 40 = 160.
constexpr int kEditRows = 4;
constexpr double kPendingNameTop = 10, kPendingNameHeight = 20, kPendingNameFont = 14;
constexpr double kPendingStepperTop = 5, kPendingStepperShare = 0.8, kPendingStepperHeight = 40;
constexpr double kPendingCaptionFont = 10, kPendingCaptionBottom = 10, kPendingCaptionAlpha = 0.4;

// ---- cancel alert -------------------------------------------------------------------------
constexpr double kCancelWidthShare = 0.6, kCancelCorner = 10;
constexpr double kCancelTitleTop = 10, kCancelTitleFont = 16, kCancelTitleAlpha = 0.7;
constexpr double kCancelSymbolTop = 15, kCancelSymbolLeft = 30, kCancelSymbolHeight = 25, kCancelSymbolFont = 14;
constexpr double kCancelCentreGap = 12;
constexpr double kCancelSideWidth = 26, kCancelSideHeight = 14, kCancelSideCorner = 7, kCancelSideFont = 9;
constexpr double kCancelLotsTop = 5, kCancelLotsLeft = 15, kCancelLineFont = 11, kCancelPriceRight = 10;
constexpr double kCancelButtonsTop = 15, kCancelButtonHeight = 35, kCancelButtonFont = 13, kCancelHairlineAlpha = 0.1;

// ---- detail page ------------------------------------------------------------------------
constexpr double kHeaderHeight = 70;
// About 0.667: 250 on a width of 375, 276 on 414.
constexpr double kChartShare = 250.0 / 375.0;
constexpr double kFootInset = 15, kFootHeight = 42, kFootBottom = 25, kFootCorner = 4, kFootFont = 16;
constexpr double kDetailRowFont = 13;

} // namespace pending_style

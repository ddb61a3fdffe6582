/*
 * Holds the measures from which the copy-trading cells build their constraints and fonts, as
 * compile-time numbers, together with a few colours taken from the theme. The cells add them up
 * along chains of anchors and halve some heights to get corner radii, so one change here can move
 * several views at once.
 */
#pragma once

#include "config/ThemeColourGroups.h"

// Sizes and fonts of the copy-trading screens; colours come from the theme.
namespace genius_style {

inline constexpr const char* kNumberBold = "Roboto-Bold";
inline constexpr const char* kNumberMedium = "Roboto-Medium";

// Shared by the order card, the history cell and the detail header.
constexpr double kInset = 15;
constexpr double kSymbolFont = 18;
constexpr double kLotsFont = 16;
constexpr double kAmountFont = 20;
constexpr double kGridTitleFont = 13;
constexpr double kGridValueFont = 16;
constexpr double kGridTitleHeight = 17;
constexpr double kGridValueHeight = 20;
constexpr double kGridTitleTop = 15;
constexpr double kGridValueGap = 8;
constexpr double kGridRowGap = 24;
constexpr double kGridSecondValueGap = 10;
constexpr double kGridBottom = 15;
constexpr double kGridCorner = 3;
// Each grid column is (shorter side - kGridColumnsInset) / 3 wide.
constexpr double kGridColumnsInset = 90;
constexpr double kTagHeight = 18;
constexpr double kTagGap = 8;
constexpr double kLotsGap = 5;
constexpr double kGridTop = 12;
constexpr double kFollowersIcon = 14;
constexpr double kFollowersFont = 14;
constexpr double kFollowersGap = 4;
constexpr double kBand = 8;
inline constexpr const char* kFollowersImage = "ovrin_image_home_followers";

// The order card.
constexpr double kCardAmountTop = 25;
constexpr double kCardCopyWidth = 84;
constexpr double kCardCopyHeight = 32;
constexpr double kCardCopyTop = 10;
constexpr double kCardBandTop = 15;
constexpr double kCardFollowersRight = 10;
// The history cell.
constexpr double kHistoryBandTop = 24;
constexpr double kHistoryFollowersTop = 15;
// Estimated height of the two self-sizing cells.
constexpr double kEstimatedCardHeight = 265;

// The feed row.
constexpr double kRowHeight = 154;
constexpr double kRowAvatar = 30;
constexpr double kRowAvatarLeft = 20;
constexpr double kRowAvatarTop = 23;
constexpr double kRowNameGap = 10;
constexpr double kRowNameFont = 15;
constexpr double kRowSideInset = 20;
constexpr double kRowSmallFont = 13;
constexpr double kRowBarWidth = 1.5;
constexpr double kRowBarHeight = 8;
constexpr double kRowBarGap = 8;
constexpr double kRowLineTop = 10;
constexpr double kRowSymbolTop = 10;
constexpr double kRowSymbolFont = 16;
constexpr double kRowSymbolHeight = 20;
constexpr double kRowTagGap = 10;
constexpr double kRowProfitFont = 18;
constexpr double kRowPriceTop = 8;
constexpr double kRowPriceHeight = 17;
constexpr double kRowTimeTop = 4;
constexpr double kRowCopyFont = 14;
constexpr double kRowCopyHeight = 28;
// Added to the fitted width of the title, so a title 40 wide gives a button 72 wide.
constexpr double kRowCopyExtraWidth = 32;
constexpr double kRowCopyTop = 12;
constexpr double kRowFollowerSpacing = 3;
// Set once, when statics are initialised, from a default-built GeniusColours; it does not change
// afterwards.
inline const QColor kRowLineColor = GeniusColours().rowLine;

// The watched-genius row.
constexpr double kFocusRowHeight = 54;
constexpr double kFocusAvatar = 35;
constexpr double kFocusNameGap = 13;
constexpr double kFocusNameFont = 13;
constexpr double kFocusNameHeight = 17;
constexpr double kFocusBadge = 20;
constexpr double kFocusBadgeGap = 7;
constexpr double kFocusRateFont = 12;
constexpr double kFocusRateHeight = 16;
// With the avatar centred in a row of 54, its top is at 9.5; the nickname then runs from 9 to 26
// and the rate from 28 to 44.
constexpr double kFocusRateTop = 2;
constexpr double kFocusButtonWidth = 58;
constexpr double kFocusButtonHeight = 19;
constexpr double kFocusButtonRight = 9.5;
constexpr double kFocusButtonFont = 11;
constexpr double kFocusButtonSpacing = 4;
inline const QColor kFocusedTitleColor = GeniusColours().focusedTitle;
inline const QColor kFocusedFillColor = GeniusColours().focusedFill;

} // namespace genius_style

/*
 * Holds values only, with no logic. The numbers are compile-time constants, while the colours are
 * read from GeniusColours() once at start-up and do not follow a later change. Some values depend
 * on others, as noted beside them, and have to be changed together.
 */
#pragma once

#include "config/ThemeColourGroups.h"

// Sizes, fonts and the fixed colours of the genius profile and performance screens; theme
// colours come from the theme manager.
namespace performance_style {

// Applied on both sides: the follow button is 30 points narrower than the tab's view.
constexpr double kInset = 15;

// The trading figures.
constexpr double kFiguresTop = 20;
constexpr double kFiguresTitleFont = 14;
constexpr double kFiguresAmountFont = 20;
// A stacked title and amount: the two lines and the gap between them.
constexpr double kFiguresAmountHeight = 50;
constexpr double kFiguresSeparatorGap = 10;
constexpr double kFiguresLabelGap = 15;
constexpr double kFiguresCountFont = 13;
constexpr double kFiguresBarHeight = 8;
constexpr double kFiguresBarGap = 6;
constexpr double kFiguresBarTop = 8;
constexpr double kFiguresBarBottom = 25;
constexpr double kFiguresRowsTop = 4;
constexpr double kFiguresRowHeight = 32;
constexpr double kFiguresRowFont = 14;
constexpr double kHairline = 0.5;
// Being inline, each colour is one object shared by the whole program, unlike the constexpr
// numbers, of which each source file has its own.
inline const QColor kSeparatorColor = GeniusColours().performanceSeparator;
inline const QColor kLoseBarColor = GeniusColours().loseBar;

// The portfolio.
constexpr int kPieSide = 155;
// Twice 77 is 154, which just fits into the side of 155.
constexpr double kPieOuterRadius = 77;
// Leaves a band 27 points wide around a hole 100 points across.
constexpr double kPieInnerRadius = 50;
constexpr double kPieTop = 15;
constexpr double kPieCentreFont = 13;
constexpr double kPieCountFont = 14;
constexpr double kLegendHeadTop = 30;
constexpr double kLegendHeadFont = 14;
constexpr double kLegendBarLeft = 172;
constexpr double kLegendBarSpanLeft = 175;
constexpr double kLegendRowsTop = 15;
constexpr double kLegendRowHeight = 32;
constexpr double kLegendDot = 7;
constexpr double kLegendDotLeft = 20;
constexpr double kLegendTextGap = 10;
constexpr double kLegendBarHeight = 5;
constexpr double kLegendBarGap = 4;
constexpr double kLegendBottom = 15;
inline const QColor kForexColor = GeniusColours().portfolioForex;
inline const QColor kShareColor = GeniusColours().portfolioShare;
inline const QColor kMetalsColor = GeniusColours().portfolioMetals;
inline const QColor kEnergyColor = GeniusColours().portfolioEnergy;
inline const QColor kIndicesColor = GeniusColours().portfolioIndices;
inline const QColor kCryptoColor = GeniusColours().portfolioCrypto;

// The profit chart.
constexpr double kRateAmountFont = 20;
constexpr double kRateSwitchHeight = 26;
constexpr double kRateSegmentHeight = 20;
constexpr double kRateSegmentInset = 4;
constexpr double kRateSegmentExtra = 16;
constexpr double kRateSegmentFont = 13;
constexpr double kRateChartTop = 10;
constexpr int kRateChartHeight = 240;
constexpr double kRateLineWidth = 2;
constexpr double kRateCircleRadius = 3;
// Has to stay below the circle's radius: 3 less 2 leaves a rim one point wide.
constexpr double kRateHoleRadius = 2;
constexpr double kRateValueFont = 13;
constexpr double kRateFormLineWidth = 1;
constexpr double kRateFormSize = 15;
constexpr double kRateMarkerFont = 13;
constexpr double kRateMarkerAlpha = 0.8;
constexpr double kRateMarkerMinWidth = 80;
constexpr double kRateMarkerMinHeight = 40;
constexpr int kRateRevealMs = 2500;

// The performance tab.
constexpr double kSectionHeaderHeight = 44;
// The footer's frame is cut to whole points while its row height is not, so a fraction here would
// make the two differ.
constexpr double kSectionFooterHeight = 8;
constexpr double kSectionTitleFont = 18;
constexpr double kPeriodFont = 14;
constexpr double kPeriodImageGap = 6;
constexpr double kFollowButtonHeight = 42;
// Half the button's height of 42, which makes its ends fully round.
constexpr double kFollowButtonCorner = 21;
constexpr double kFollowButtonBottom = 5;
constexpr double kMenuTop = 10;
// Together with the navigation bar and kMenuTop this puts the period menu 109 points below the
// pager header's height.
constexpr double kPinnedBarHeight = 55;
constexpr double kNavigationBarHeight = 44;

} // namespace performance_style

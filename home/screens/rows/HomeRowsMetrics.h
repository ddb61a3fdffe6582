/*
 * Keeps the layout numbers of the rows in one place, grouped by row, as constants fixed at compile
 * time, apart from four colours. Several of them add up to a row's height, so a change to one
 * usually calls for a look at the others in its group.
 */
#pragma once

// Sizes, fonts and colours of the home page's rows.

#include "config/ThemeColourGroups.h"

#include <chrono>

namespace home_rows {

constexpr int kInset = 15;
// Needs to stay longer than the slide below, since HomeTickerView drops a tick that arrives while
// a slide is running.
constexpr std::chrono::milliseconds kTickerInterval{5000};
constexpr int kTickerSlideMs = 300;

// Notice ticker.
constexpr int kNoticeRowHeight = 36;
constexpr int kNoticeIcon = 18;
constexpr int kNoticeIconLeft = 25;
constexpr int kNoticeTitleGap = 12;
constexpr int kNoticeTitleHeight = 17;
constexpr int kNoticeFont = 13;
// This and the other QColor constants are read from a default-constructed HomeColours during
// static initialisation, one copy for each source file that includes the header. They do not
// follow later changes to a theme object.
const QColor kNoticeBackground = HomeColours().noticeBackground;
const QColor kNoticeTitleColor = HomeColours().noticeTitle;

// Function grid.
constexpr int kFunctionLineHeight = 100;
constexpr int kFunctionColumns = 4;
constexpr int kFunctionPlaceholderTop = 10;
// With the top offset of 10, this leaves 10 free at the bottom of a line of 100.
constexpr int kFunctionPlaceholderHeight = 80;
constexpr int kFunctionPlaceholderRadius = 4;
constexpr int kFunctionIcon = 48;
constexpr int kFunctionIconTop = 15;
constexpr int kFunctionTitleGap = 6;
constexpr int kFunctionTitleSide = 5;
// Icon top 15, icon 48, gap 6 and this 17 come to 86, which fits the line height of 100.
constexpr int kFunctionTitleMinHeight = 17;
constexpr int kFunctionFont = 13;

// Popular activities.
constexpr int kActivityRowHeight = 205;
constexpr int kActivityTitleFont = 17;
constexpr int kActivityTitleHeight = 21;
constexpr int kActivityItemWidth = 120;
constexpr int kActivityItemHeight = 140;
constexpr int kActivitySpacing = 12;
constexpr int kActivityStripTop = 15;
constexpr int kActivityStripBottom = 12;

// Profit-post ticker.
constexpr int kTranscationRowHeight = 32;
constexpr int kTranscationRadius = 3;
constexpr int kTranscationAvatar = 20;
constexpr int kTranscationAvatarLeft = 10;
constexpr int kTranscationTextGap = 5;
constexpr int kTranscationFont = 13;
constexpr int kTranscationArrow = 14;
constexpr int kTranscationArrowRight = 10;
constexpr int kTranscationProfitGap = 4;
constexpr int kTranscationProfitMinGap = 10;
constexpr int kTranscationProfitFont = 14;

// Hot trades.
constexpr int kHotRowHeight = 263;
constexpr int kHotTitleFont = 17;
constexpr int kHotCarouselTop = 51;
// Together with the top of 51 this gives exactly the row height of 263, so the three values change
// together.
constexpr int kHotCarouselHeight = 212;
constexpr int kHotCarouselRadius = 5;
constexpr int kHotPerPage = 3;
// Three lines of 64 take 192 of the carousel's 212 and leave 20.
constexpr int kHotLineHeight = 64;
constexpr int kHotDot = 5;
const QColor kHotDotColor = HomeColours().hotDot;
const QColor kHotCurrentDotColor = HomeColours().hotCurrentDot;
constexpr int kHotCodeFont = 14;
constexpr int kHotCodeHeight = 16;
constexpr int kHotStars = 3;
constexpr int kHotStarSize = 14;
// Three stars of 14 take 42, which leaves 8 for the space between them.
constexpr int kHotStarsWidth = 50;
constexpr int kHotStarsGap = 5;
constexpr int kHotDescFont = 13;
constexpr int kHotDescTop = 8;
constexpr int kHotDescHeight = 15;
constexpr int kHotLineRight = 102;
constexpr int kHotChangeFont = 14;
constexpr int kHotPriceFont = 13;

} // namespace home_rows

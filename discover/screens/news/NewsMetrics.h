#pragma once

// Sizes and fonts of the analysis, news and trade-intelligence screens (their colours are
// the theme's discover group).

#include <QtGlobal>

namespace news_metrics {

namespace strip {
constexpr int kHeight = 54, kStripHeight = 45, kInset = 15, kChipSpacing = 16, kChipFont = 13, kMeasureFont = 12;
constexpr int kChipExtra = 16, kChipHeight = 21, kChipCorner = 2, kMeasureHeight = 24;
} // namespace strip

namespace analysis {
constexpr int kPageSize = 20, kEstimatedRow = 175, kSide = 15, kTitleTop = 16, kTitleFont = 18, kTitleHeight = 22;
constexpr int kTagGap = 8, kTagFont = 13, kTagHeight = 18, kTagInset = 8, kTagCorner = 2, kSubscribeFont = 13;
constexpr int kSubscribeHeight = 24, kSubscribeExtra = 35, kSubscribeCorner = 2, kLineGap = 15, kContentGap = 8;
constexpr int kContentFont = 15, kTimeGap = 15, kTimeFont = 14, kCountFont = 14, kSeeGap = 45, kBottomGap = 12;
constexpr int kBottomBand = 5, kIconSpacing = 4;
} // namespace analysis

namespace alert {
constexpr int kWidth = 282, kCorner = 10, kImageWidth = 70, kImageHeight = 60, kImageTop = 18, kTitleFont = 16;
constexpr int kSide = 20, kContentGap = 10, kContentFont = 14, kTipFont = 12, kButtonHeight = 30, kButtonFont = 15;
constexpr int kButtonGap = 5;
constexpr quint64 kPushSwitch = 203;
} // namespace alert

namespace news {
constexpr int kPageSize = 20, kRowHeight = 112, kBigRowHeight = 220, kSide = 20, kTitleTop = 12, kTitleFont = 15;
constexpr int kTimeFont = 12, kTimeHeight = 16, kTimeGap = 8, kCountFont = 13, kCountHeight = 16, kCountBottom = 10;
constexpr int kLikeLeft = 90, kIconSpacing = 4, kCoverWidth = 106, kCoverHeight = 72, kCoverCorner = 6, kCoverGap = 10;
constexpr int kBigTop = 5, kBigHeight = 146, kBigTitleFont = 16, kBigTitleGap = 13, kBigTitleHeight = 20;
// The most rows one request may ask the counts of (the server's largest page).
constexpr int kLargestPage = 100;
} // namespace news

namespace intelligence {
constexpr int kPageSize = 20, kRowHeight = 110, kSide = 15, kTitleTop = 18, kTitleFont = 16, kTitleHeight = 18;
constexpr int kRatingWidth = 52, kRating = 14, kRatingGap = 10, kPriceFont = 13, kChangeFont = 14, kLineWidth = 78;
constexpr int kLineHeight = 27, kBarHeight = 38, kBarGap = 48, kBarBottom = 22, kBarLess = 150, kBand = 6;
constexpr int kRankWidth = 18, kRankHeight = 15, kRankTop = 20, kRankGap = 8;
} // namespace intelligence

} // namespace news_metrics

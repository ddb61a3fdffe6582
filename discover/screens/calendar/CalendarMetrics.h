#pragma once

// Sizes, fonts and times of the financial calendar's screens (their colours are the
// theme's discover group).

#include <QtGlobal>
#include <chrono>

namespace calendar_metrics {

namespace page {
constexpr int kCardTop = 15, kCardHeight = 50, kCardCorner = 16, kTitleLeft = 20, kTitleFont = 16;
constexpr int kDropButton = 34, kDropRight = 10, kTodayGap = 12, kTodayFont = 14, kTodaySpacing = 6;
constexpr int kCalendarInset = 20, kCalendarTop = 65, kCalendarBottom = 8, kCalendarFirstHeight = 300;
constexpr int kCalendarCorner = 6, kWeekdayFont = 12, kDayFont = 13, kDotLift = 8;
constexpr int kListTopInset = 11, kEstimatedRow = 108, kSkeletonRow = 94;
constexpr qint64 kPageSize = 100000;
} // namespace page

namespace cell {
constexpr int kLeftWidth = 88, kBand = 22, kTimeLeft = 20, kTimeFont = 12, kTimeHeight = 17, kCurrencyFont = 15;
constexpr int kCurrencyHeight = 19, kFlag = 13, kStarWidth = 48, kStar = 14, kStarGap = 5, kTitleLeft = 98;
constexpr int kTitleRight = 20, kTitleFont = 15, kFigureFont = 13, kFigureHeight = 18, kCaptionFont = 12;
constexpr int kFigureGap = 5, kFigureTop = 12, kColumnGap = 10, kSeparatorInset = 20, kSeparatorBottom = 11;
constexpr int kBell = 18, kBandLabelInset = 15, kBandFont = 13;
} // namespace cell

namespace filter_bar {
constexpr int kHeight = 50, kLeft = 20, kDateFont = 14, kButtonFont = 13, kButtonHeight = 22, kButtonExtra = 20;
constexpr int kButtonCorner = 3, kButtonSpacing = 4;
} // namespace filter_bar

namespace filter_sheet {
constexpr int kHeight = 540, kCorner = 16, kTitleTop = 28, kTitleHeight = 22, kTitleFont = 18, kCancelFont = 14;
constexpr int kGridTop = 55, kGridHeight = 414, kInset = 20, kRowSpacing = 12, kChipSpacing = 15;
constexpr int kHeaderHeight = 46, kHeaderFont = 14, kHeaderLabelHeight = 18, kHeaderLabelBottom = 10;
constexpr int kButtonTop = 4, kButtonHeight = 42, kButtonGap = 15, kButtonFont = 16, kButtonCorner = 4;
constexpr int kChipHeight = 36, kChipFont = 14, kChipTextInset = 5, kChipCorner = 4, kHeaderLabelTag = 1001;
} // namespace filter_sheet

namespace remind_sheet {
constexpr int kCorner = 16, kInset = 20, kTitleFont = 18, kTitleHeight = 22, kCloseTop = 28, kCloseHeight = 18;
constexpr int kCloseFont = 14, kBlockTop = 13, kBlockCorner = 4, kCurrencyFont = 15, kCurrencyTop = 13;
constexpr int kCurrencyHeight = 19, kStarGap = 6, kStarWidth = 48, kStar = 12, kLineGap = 6, kPublishFont = 13;
constexpr int kEventFont = 14, kBlockBottom = 15, kSendGap = 8, kSendFont = 13, kPickerGap = 10;
constexpr int kPickerHeight = 108, kRowHeight = 36, kRowFont = 12, kSelectedRowFont = 14, kBandCorner = 2;
constexpr int kButtonTop = 12, kButtonHeight = 42, kButtonBottom = 20, kButtonGap = 15, kButtonFont = 16;
constexpr int kButtonCorner = 4;
inline constexpr std::chrono::milliseconds kCloseAfter{250};  // a sheet shows its success this long
} // namespace remind_sheet

namespace detail {
constexpr int kTitleTop = 10, kTitleFont = 17, kInset = 20, kTimeGap = 4, kTimeFont = 12, kBoxGap = 10;
constexpr int kBoxCorner = 4, kBoxInset = 12, kBoxSide = 15, kFigureFont = 16, kCaptionFont = 12, kFigureSpacing = 4;
constexpr int kContentGap = 12, kContentFont = 12, kChartGap = 15, kBand = 8;
constexpr int kSectionHeight = 64, kIconLeft = 20, kIconTop = 15, kSectionTitleFont = 15, kColumnFont = 12;
constexpr int kColumnTitleGap = 14, kRowHeight = 36, kRowFont = 13, kRowInset = 20, kColumnEdge = 25;
constexpr int kTimeColumn = 92, kActualGap = 48, kValueGap = 5, kLabelInset = 5;
} // namespace detail

namespace chart {
constexpr int kHeight = 196, kScrollHeight = 162, kSide = 20, kSlot = 50, kYIntervals = 4, kLabelFont = 10;
constexpr int kLineWidth = 2, kPoint = 8, kLegendFont = 11, kLegendRight = 20, kLegendBottom = 12, kLegendHeight = 16;
constexpr int kPopupRow = 19, kPopupInset = 8, kPopupEdge = 4, kPopupFont = 11, kPopupCorner = 2, kDash = 2;
constexpr int kLeftNudge = 25;
} // namespace chart

} // namespace calendar_metrics

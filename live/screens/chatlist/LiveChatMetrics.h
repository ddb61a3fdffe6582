/*
 * Layout numbers are constexpr, while colours are inline functions that ask the theme on each
 * call, so a view gets the colour current at that moment and keeps it until it asks again. Delays
 * are std::chrono durations, which QTimer accepts as they are. The chat list and the gift cell
 * pull the whole namespace in with a using directive, so a new name here must not clash with
 * theirs.
 */
#pragma once

// Sizes, colours and timings of the live rooms' chat lists, gift banners, gift sheet and
// rules alert, in points.

#include "config/OVRINThemeManagerzqv.h"
#include <QColor>
#include <chrono>

namespace live_chat_m {

// Real-time room chat list.
constexpr double kChatFontSize = 14;
constexpr int kChatHeaderHeight = 272, kChatEstimatedRow = 36;
// The minimum height decides only while the text is under 12 high (28 - 2 * 8); a text measuring 0
// gets a bubble of 28, not 16.
constexpr int kBubbleTop = 8, kBubbleMinHeight = 28, kBubbleRadius = 14, kBubbleInsetX = 15, kBubbleInsetY = 8;
constexpr double kBadgeWidth = 39, kBadgeHeight = 18, kInlineImageY = -3, kExpressionWidth = 15;
// Negative because needAutoScrollToBottom compares it with a distance that is 0 at the end and
// falls as the reader scrolls up.
constexpr double kFollowEndSlack = -50;
constexpr std::chrono::milliseconds kHistoryScrollDelay{250};
inline QColor bubbleColour() { return LiveColours().chatBubble; }
inline QColor hostNameColour() { return OVRINThemeManagerzqv::sharedManager().live.chatHostName; }
inline QColor viewerNameColour() { return OVRINThemeManagerzqv::sharedManager().live.chatViewerName; }
inline QColor noticeColour() { return OVRINThemeManagerzqv::sharedManager().live.chatNotice; }

// Gift banners.
constexpr int kGiftViewHeight = 126, kGiftItemHeight = 58, kGiftLowerSlotTop = 68;
// The .0 keeps this a floating-point division; with whole numbers it would be 0. A width of 375
// gives 270.
constexpr double kGiftViewWidthShare = 270.0 / 375.0;
constexpr int kGiftTextLeft = 20, kGiftTitleTop = 10, kGiftTitleHeight = 16, kGiftTextMaxWidth = 120;
constexpr int kGiftSubtitleGap = 8, kGiftSubtitleHeight = 14, kGiftImageSide = 50, kGiftImageGap = 8;
constexpr int kGiftCountRight = 15;
constexpr double kGiftRadius = 28.5, kGiftCountFont = 22, kGiftCrossFont = 20;
constexpr std::chrono::milliseconds kGiftSlideIn{250};
constexpr std::chrono::milliseconds kGiftFadeOut{500};
constexpr std::chrono::milliseconds kGiftPop{250};
constexpr std::chrono::milliseconds kGiftAppendStay{2000};

// Gift sheet.
constexpr int kSheetRadius = 23, kSheetGridTop = 24, kSheetItemHeight = 106, kSheetLineSpacing = 12;
// kSheetInset also sets the gift cell's width: itemSize takes it off both sides before dividing by
// four.
constexpr int kSheetInset = 10, kSheetSeparatorGap = 8, kSheetBottomGap = 15, kSheetBottomHeight = 28;
constexpr int kSheetBottomBelow = 35, kSheetDepositGap = 12, kSheetDepositExtra = 32, kSheetDepositRadius = 4;
constexpr int kCellRadius = 8, kCellIconTop = 8, kCellIconHeight = 50, kCellNameGap = 5, kCellNameHeight = 15;
constexpr int kCellPriceGap = 5, kCellPriceHeight = 14;
constexpr std::chrono::milliseconds kSheetCornerDelay{250};
// The longest gap between two taps, not the length of a combo: taps at 0, 400 and 800 ms make one
// combo, sent at 1300 ms.
constexpr std::chrono::milliseconds kComboWindow{500};
inline QColor sheetColour() { return OVRINThemeManagerzqv::sharedManager().live.chatSheet; }
inline QColor selectedCellColour() { return OVRINThemeManagerzqv::sharedManager().live.chatSelectedCell; }
inline QColor cellNameColour() { return OVRINThemeManagerzqv::sharedManager().live.chatCellName; }
inline QColor depositColour() { return OVRINThemeManagerzqv::sharedManager().live.chatDeposit; }
inline QColor sendColour() { return OVRINThemeManagerzqv::sharedManager().live.chatSend; }

// Gift rules alert.
constexpr int kRulesSideMargin = 30, kRulesTextInset = 20, kRulesTextTop = 28, kRulesCheckGap = 20;
constexpr int kRulesCheckbox = 16, kRulesCheckLabelGap = 12, kRulesButtonTop = 28, kRulesButtonBottom = 20;
constexpr int kRulesButtonHeight = 46, kRulesButtonInset = 15, kRulesRadius = 3;
constexpr int kRulesCountdown = 5;
constexpr std::chrono::milliseconds kRulesTick{1000};
inline QColor cancelButtonColour() { return OVRINThemeManagerzqv::sharedManager().live.chatCancelButton; }
inline QColor greyButtonColour() { return OVRINThemeManagerzqv::sharedManager().live.chatGreyButton; }

} // namespace live_chat_m

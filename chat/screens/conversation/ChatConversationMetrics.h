/*
 * Gathers the layout sizes, history page sizes, colours and font sizes of the conversation screen
 * in one namespace, so that its sources share a single value for each. Points are doubles, while
 * page and font sizes are ints; the title view casts points to int when it sets a geometry.
 */
#pragma once

#include "config/ThemeColourGroups.h"

// Sizes and fixed colours of the conversation screen, in points.
namespace chat_conversation_metrics {
constexpr double kTopBarBase = 64;
constexpr double kTableTopInset = 10;
constexpr double kNearBottom = 50;
constexpr double kQuoteBarSide = 8;
constexpr double kQuoteBarHeight = 55;
constexpr double kQuoteBarRadius = 23;
constexpr double kQuoteLabelHeight = 40;
constexpr double kQuoteLabelInset = 10;
constexpr double kQuoteLabelRight = 40;
constexpr double kQuoteLabelPadding = 12;
constexpr double kQuoteLabelRadius = 20;
constexpr double kQuoteClose = 16;
constexpr double kQuoteCloseRight = 12;
constexpr double kTitleLeft = 25;
constexpr double kTitleHeight = 44;
constexpr double kMuteIcon = 20;
constexpr double kSettingsWidth = 60;
constexpr double kSettingsButton = 20;
// History pages.
constexpr int kStorePage = 100;
constexpr int kFirstPage = 20;
constexpr int kCatchUpPage = 10000;
constexpr int kOlderServerPage = 100;
constexpr int kLocatedPage = 20;
// These colours are copied once from a default-built ChatColours, so they do not follow the theme
// manager at run time. Being inline, each is one object for the whole program, however many
// sources include the header.
inline const QColor kQuoteText = ChatColours().quoteText;
inline const QColor kQuoteLabelBackground = ChatColours().inputQuoteBackground;
inline const QColor kDeleteTitle = ChatColours().destructiveTitle;
} // namespace chat_conversation_metrics

// Font sizes of the folder's views.
namespace chat_conversation_metrics {
// ChatNavigationTitleView
inline constexpr int kChatNavigationTitleViewTitleLabelFont = 16;
inline constexpr int kChatNavigationTitleViewTextFont = 16;
inline constexpr int kChatNavigationTitleViewTextSize13Font = 13;
// ChatPage
inline constexpr int kChatPageQuoteLabelFont = 14;
} // namespace chat_conversation_metrics

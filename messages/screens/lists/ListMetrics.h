#pragma once

#include "config/ThemeColourGroups.h"
#include <QRgb>

// Sizes and fixed colours of the message lists.
namespace message_list_metrics {

// System messages and announcements: a time pill above a card.
namespace notice {
constexpr int kPillTop = 20, kPillHeight = 24, kPillFont = 14, kPillRadius = 3, kCardInset = 12, kCardGap = 12;
constexpr int kCardRadius = 4, kInset = 15, kNameFont = 16, kTextFont = 14, kTextGap = 10, kLinkGap = 12;
constexpr double kEstimatedHeight = 60;
inline const QRgb kPageColor = MessagesColours().listPage.rgb();
inline const QRgb kTextColor = MessagesColours().listText.rgb();
inline const QRgb kLinkColor = MessagesColours().listLink.rgb();
} // namespace notice

// Price-alert cards.
namespace warning {
constexpr int kCardInset = 12, kCardRadius = 4, kInset = 15, kTitleTop = 13, kTitleFont = 18, kTextFont = 14, kGap = 10;
constexpr int kBottom = 15, kButtonFont = 14;
constexpr double kLineSpacing = 3, kEstimatedHeight = 170;
} // namespace warning

// Bonus cards.
namespace bonus {
constexpr int kCardInset = 12, kCardRadius = 4, kInset = 15, kTitleTop = 13, kTitleFont = 18, kTitleHeight = 22;
constexpr int kTextFont = 14, kTextGap = 8, kSeparatorGap = 12, kBottom = 18;
constexpr double kSeparator = 0.5, kEstimatedHeight = 120;
inline const QRgb kPageColor = MessagesColours().listBonusPage.rgb();
} // namespace bonus

// The tip card above the lists.
namespace tip {
constexpr int kInsetX = 13, kInsetY = 10, kHorn = 15, kTitleTop = 10, kTitleHeight = 15, kTitleFont = 12, kTextFont = 9;
constexpr int kGap = 5, kTextGap = 10, kClose = 25, kCloseGap = 10;
inline const QRgb kCardColor = MessagesColours().listCard.rgb();
} // namespace tip

constexpr int kPageSize = 20;

} // namespace message_list_metrics

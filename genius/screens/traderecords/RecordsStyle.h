#pragma once

#include "config/ThemeColourGroups.h"

// Sizes and fixed colours of the user's own copy-trading data, progress rows and records.
namespace records_style {

constexpr double kInset = 15;
constexpr double kRowHeight = 40;
constexpr double kRowTop = 10;
constexpr double kRowFont = 14;
constexpr double kHairline = 0.5;
inline const QColor kValueColor = GeniusColours().recordValue;
inline const QColor kLineColor = GeniusColours().recordLine;
inline const QColor kMissingColor = GeniusColours().recordMissing;
inline const QColor kMetColor = GeniusColours().targetMet;

// The section headers.
constexpr double kSectionHeight = 44;
constexpr double kSectionTitleFont = 16;
constexpr double kSectionTitleHeight = 20;
constexpr double kSectionTitleBottom = 5;
constexpr double kSectionPeriodGap = 13;
constexpr double kSectionPeriodHeight = 16;
constexpr double kRecordHeaderHeight = 58;
constexpr double kRecordTitleTop = 12;
constexpr double kRecordTimeGap = 12.5;
constexpr double kRecordSmallFont = 12;
constexpr double kRecordRankGap = 4;

// The own data card.
constexpr double kCardTop = 15;
constexpr double kCardSide = 24;
constexpr double kCardCorner = 7;
constexpr double kCardAvatar = 48;
constexpr double kCardAvatarInset = 15;
constexpr double kCardNameGap = 12;
constexpr double kCardNameTop = 5;
constexpr double kCardNameFont = 16;
constexpr double kCardBadge = 16;
constexpr double kCardBadgeGap = 6;
constexpr double kCardDaysFont = 12;
constexpr double kCardLineGap = 12;
constexpr double kCardColumnInset = 10;
constexpr double kCardColumnsSpan = 92;
constexpr double kCardTitleFont = 13;
constexpr double kCardTitleHeight = 17;
constexpr double kCardTitleTop = 8;
constexpr double kCardValueTop = 2;
constexpr double kCardValueHeight = 18;
constexpr double kCardValueFont = 14;
constexpr double kCardBottom = 20;
constexpr double kShortcutHeight = 52;
constexpr double kShortcutTop = 24;
constexpr double kShortcutFont = 13;
constexpr double kBandTop = 15;
constexpr double kBand = 8;
constexpr double kLineAlpha = 0.09;
inline const QColor kCardColor = GeniusColours().recordCard;
inline const QColor kCardTextColor = GeniusColours().recordCardText;

} // namespace records_style

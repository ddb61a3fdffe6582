/*
 * Fixed sizes that lay out the profile header, its navigation bar and the pinned tab bar, with one
 * colour read from the theme.
 */
#pragma once

#include "config/ThemeColourGroups.h"

// Sizes of the genius profile page, its header and its navigation bar.
namespace profile_style {

constexpr double kAvatar = 56;
constexpr double kAvatarRight = 35;
constexpr double kAvatarTop = 65;
constexpr double kNickLeft = 20;
constexpr double kNickTop = 4;
constexpr double kNickFont = 20;
constexpr double kPillHeight = 22;
constexpr double kPillTop = 8;
constexpr double kPillFont = 12;
constexpr double kPillInsetLeft = 28;
constexpr double kPillInsetRight = 8;
constexpr double kBadge = 16;
constexpr double kBadgeLeft = 8;
constexpr double kCountsTop = 16;
constexpr double kCountWidth = 48;
constexpr double kCountHeight = 17;
constexpr double kCountFont = 13;
constexpr double kCountLeft = 20;
constexpr double kCountGap = 24;
constexpr double kCountValueGap = 5;
constexpr double kWatchWidth = 86;
constexpr double kWatchHeight = 28;
constexpr double kWatchRight = 15;
constexpr double kWatchTop = 20;
constexpr double kWatchFont = 14;
constexpr double kHeaderBottom = 30;
// Not constexpr, because the theme's colours are built at run time; inline gives all including
// files one shared object. The value is read once, during static initialisation.
inline const QColor kPillColor = GeniusColours().profilePill;

// The navigation bar.
constexpr double kBarHeight = 64;
// Top and height together fill the bar exactly: 20 + 44 = 64, which is kBarHeight. Change one of
// the three and the others need to follow.
constexpr double kBackTop = 20;
constexpr double kBackWidth = 31;
constexpr double kBackHeight = 44;
constexpr double kBarAvatar = 31;
constexpr double kBarAvatarGap = 4;
constexpr double kShare = 20;
constexpr double kShareRight = 15;
constexpr double kAvatarShownAfter = 56;
constexpr double kWatchShownAfter = 104;

// The pinned tab bar.
constexpr double kPinnedHeight = 55;
constexpr double kPinnedCorner = 9;
// 10 above the tabs plus their height of 40 leaves 5 of the 55 points of kPinnedHeight below them.
constexpr double kPinnedBarTop = 10;
constexpr double kPinnedBarHeight = 40;

} // namespace profile_style

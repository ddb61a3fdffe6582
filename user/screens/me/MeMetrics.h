#pragma once

#include "config/ThemeColourGroups.h"

// Sizes of the Me tab (signed in and out), its header and rows. Colours come from
// OVRINThemeManagerzqv; the dark top of the page is the theme's header colour below.
namespace me_metrics {

// The dark fill of the signed-in header and the band behind the top of its list.
inline const QColor kDarkHeader = UserColours().meDarkHeader;
inline const QColor kVipBadgeFill = UserColours().meVipBadge;
inline const QColor kVipOnText = UserColours().meVipOnText;
inline const QColor kVipOffText = UserColours().meVipOffText;

// Signed-out page.
inline constexpr int kUnloginButton = 20, kUnloginButtonRight = 20, kUnloginButtonTop = 32, kUnloginButtonGap = 20;
inline constexpr int kUnloginTitleSide = 25, kUnloginTitleGap = 20, kUnloginTitleFont = 24;
inline constexpr int kPointsTop = 125, kPointHeight = 58, kPointsSide = 40, kPointIcon = 22, kPointIconLeft = 24,
                     kPointTextGap = 20, kPointTextRight = 24, kPointFont = 15;
inline constexpr int kCardGap = 20, kCardCorner = 9, kLoginTop = 30, kLoginSide = 50, kLoginHeight = 46,
                     kRegisterGap = 20, kCardBottom = 25;
inline constexpr int kTabBarHeight = 49, kNeedHelpAboveTabBar = 35, kNeedHelpHeight = 30;

// Signed-in header.
inline constexpr int kHeaderHeight = 62, kAvatar = 40, kAvatarTop = 12, kAvatarLeft = 15, kNameGap = 10, kNameTop = 1,
                     kNameHeight = 19, kNameFont = 15, kBadgeGap = 4, kHeaderButton = 22, kHeaderButtonRight = 20,
                     kHeaderButtonGap = 20, kHeaderTopAdapter = 20, kHeaderTopLift = 9;
inline constexpr int kBadgeIcon = 12, kBadgeIconLeft = 5, kBadgeIconInset = 2, kBadgeTextGap = 2, kBadgeTextRight = 5,
                     kBadgeFont = 10, kBadgeCorner = 8;

// Signed-in list.
inline constexpr int kListBottomInset = 49, kPullDownBand = 300;
inline constexpr int kFundButtonHeight = 42, kFundSide = 15, kFundBottom = 15, kFundFont = 14, kFundIconGap = 6;
inline constexpr int kGridTop = 20, kGridRowGap = 8, kGridBottom = 20, kGridIcon = 48, kGridTitleGap = 8, kGridFont = 13,
                     kGridTitleInset = 5, kGridMinTitle = 16, kGridColumns = 4, kGridCorner = 9;
inline constexpr int kToolFont = 14, kToolInset = 15, kToolArrow = 14;
inline constexpr int kToolHeaderHeight = 55, kToolHeaderBand = 8, kToolHeaderTitleTop = 27, kToolHeaderTitleHeight = 20,
                     kToolHeaderFont = 16;
inline constexpr double kBannerRatio = 4.807692527770996;
inline constexpr int kBannerInset = 5;
inline constexpr int kBannerSideShrink = 18;

// Reminder dots: 8 points round, 10 points right of a title's end.
inline constexpr int kDot = 8, kDotRight = 10;

} // namespace me_metrics

// Font sizes of the folder's views.
namespace me_metrics {
// MineUnloginView
inline constexpr int kMineUnloginViewRegisterButtonFont = 16;
} // namespace me_metrics

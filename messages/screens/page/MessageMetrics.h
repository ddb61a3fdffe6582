#pragma once

#include "config/ThemeColourGroups.h"
#include <QColor>
#include <QRgb>

// Sizes and the few fixed colours of the message centre's pages.
namespace message_metrics {

// Type rows of the Messages page and the chat rows built on them.
namespace type_row {
constexpr int kRowHeight = 72, kCardInset = 12, kIcon = 44, kIconLeft = 15, kIconTop = 20, kTitleGap = 12;
constexpr int kTitleHeight = 20, kTitleFont = 16, kSubtitleFont = 14, kSubtitleHeight = 18, kSubtitleGap = 5;
constexpr int kMute = 20, kMuteGap = 5, kRight = 15, kBadgeHeight = 18, kBadgeFont = 13, kBadgePadding = 5;
constexpr int kFirstCornerRadius = 8;
constexpr int kSeparatorTop = 8, kSeparatorLeft = 80, kSeparatorRight = 25;
inline const QRgb kSubtitleColor = MessagesColours().pageSubtitle.rgb();
inline const QRgb kBadgeColor = MessagesColours().pageBadge.rgb();
} // namespace type_row

// The bars closing the card of type rows.
namespace footer {
constexpr int kHeight = 55, kFoldedHeight = 64, kContainerHeight = 43, kFoldedContainerTop = 6, kFoldedContainerHeight = 46;
constexpr int kRadius = 8, kFont = 14, kImageGap = 5, kDot = 7, kDotGap = 10;
} // namespace footer

// The chat-category tab bar.
namespace tabs {
constexpr int kHeight = 48, kTitleFont = 16, kImage = 5, kBadgeHeight = 16, kBadgeIncrement = 12, kBadgeFont = 13;
constexpr int kBadgeGap = 5, kSpacing = 25, kIndicatorWidth = 22, kIndicatorHeight = 3, kCornerRadius = 8;
constexpr int kCountCap = 99;
// The bar's own badge font size, for pages that set none.
constexpr int kDefaultBadgeFont = 11;
inline const QRgb kTitleColor = MessagesColours().pageTitle.rgb();
inline const QRgb kBadgeBackground = MessagesColours().pageBadgeBackground.rgb();
} // namespace tabs

// Chat rows of a category tab.
namespace chat_row {
constexpr int kAvatar = 42, kAvatarLeft = 17, kAvatarTop = 20, kCheck = 18, kCheckBorder = 1;
constexpr int kForwardHeaderHeight = 44, kForwardHeaderLeft = 17, kForwardHeaderFont = 15;
constexpr int kFlashMs = 1500;
inline const QRgb kFlashColor = MessagesColours().pageFlash.rgb();
inline const QRgb kSearchFieldColor = MessagesColours().pageSearchField.rgb();
} // namespace chat_row

// The menus of the page.
namespace menu {
constexpr int kRightInset = 15, kTop = 56, kGap = 8;
constexpr int kNavButton = 20, kNavButtonsWidth = 60, kNavMoreX = 40;
} // namespace menu

// The page's grey navigation bar style.
constexpr int kGreyNavigationStyle = 2;

} // namespace message_metrics

// Font sizes of the folder's views.
namespace message_metrics {
// MessageChildPage
inline constexpr int kMessageChildPageLabelFont = 15;
} // namespace message_metrics

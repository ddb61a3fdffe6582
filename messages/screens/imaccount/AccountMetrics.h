#pragma once

#include "config/ThemeColourGroups.h"
#include <QRgb>

// Sizes of the IM account page.
namespace account_metrics {
constexpr int kRowHeight = 78, kCardInset = 12, kCardRadius = 6, kAvatar = 56, kAvatarLeft = 11;
constexpr int kCameraWidth = 50, kCameraHeight = 14, kDot = 10, kNameHeight = 20, kNameTop = 4, kNameGap = 10;
constexpr int kNameFont = 16, kEdit = 16, kEditGap = 8, kBadgeGap = 15, kIdFont = 14, kIdHeight = 18, kIdGap = 2;
constexpr int kBadgeHeight = 18, kBadgeFont = 13, kBadgePadding = 6, kRight = 15;
constexpr int kSectionFooter = 12, kTopInset = 8;
inline const QRgb kDotColor = MessagesColours().accountDot.rgb();
inline const QRgb kBadgeColor = MessagesColours().accountBadge.rgb();
constexpr int kAvatarUploadType = 7;
} // namespace account_metrics

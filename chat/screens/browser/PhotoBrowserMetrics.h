/*
 * Compile-time positions, sizes, zoom limits and font sizes for the photo browser's views, with no
 * state or logic. The namespace is opened twice, so a name used in the first block cannot be used
 * again in the second.
 */
#pragma once

// Sizes of the chat photo browser, in points.
namespace photo_browser_metrics {
constexpr double kSideInset = 15;
constexpr double kHeaderHeight = 44;
constexpr double kButton = 24;
constexpr double kDownloadGap = 30;
constexpr double kAvatar = 31;
constexpr double kAvatarGap = 12;
constexpr double kNameGap = 6;
constexpr double kNameTop = 4;
constexpr double kNameHeight = 20;
constexpr double kTimeHeight = 16;
constexpr double kQuoteBarHeight = 40;
constexpr double kQuoteBorder = 0.5;
constexpr double kScrollGapAboveBar = 32;
constexpr double kImageRadius = 15;
constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 2.0;
constexpr double kTopBase = 20;
constexpr double kBottomBase = 5;
} // namespace photo_browser_metrics

// Font sizes of the folder's views.
namespace photo_browser_metrics {
// ChatPhotoBrowserHeader
inline constexpr int kChatPhotoBrowserHeaderNicknameLabelFont = 16;
// These are integers while the sizes above are doubles, so arithmetic on font sizes alone
// truncates: 12 / 5 gives 2.
inline constexpr int kChatPhotoBrowserHeaderTimeLabelFont = 12;
// ChatPhotoBrowserQuoteView
inline constexpr int kChatPhotoBrowserQuoteViewTextFieldFont = 14;
inline constexpr int kChatPhotoBrowserQuoteViewSettingImageQuoteFont = 14;
} // namespace photo_browser_metrics

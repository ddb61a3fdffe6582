#pragma once

// Sizes and the fixed colours of the bonus pages; views only name them.

#include <QColor>

namespace rewards_metrics {

namespace palette {
inline const QColor kPageBackground{QRgb(0xF9F9F9)};
inline const QColor kHeaderBackground{QRgb(0x1A1A1A)};
inline const QColor kTileBackground{QRgb(0x242424)};
inline const QColor kTaskBorder{QRgb(0xE5E5E5)};
inline const QColor kTaskBadgeText{QRgb(0x6677FF)};
inline const QColor kTaskBadgeBackground{QRgb(0xE1E9FF)};
inline const QColor kColumnTitle{QRgb(0x666666)};
inline const QColor kExpireText{QRgb(0x999999)};
inline const QColor kExpiredAmount{QRgb(0x91A4BD)};
inline const QColor kRulesTop{QRgb(0x4251FF)};
inline const QColor kRulesBottom{QRgb(0x6677FF)};
inline const QColor kJoinedFill{QRgb(0xECF0FA)};
inline const QColor kFriendsTitle{QRgb(0x2E3459)};
} // namespace palette

namespace centre {
constexpr double kInset = 15, kTileTop = 20, kTileHeight = 88, kTileCorner = 5;
constexpr double kTileIcon = 16, kTileIconInset = 13, kTileTitleGap = 6, kTileAmountGap = 16;
constexpr double kRulesGap = 15, kRulesHeight = 16, kPanelGap = 15, kPanelCorner = 13;
constexpr double kMonthGap = 20, kTasksGap = 34, kTasksBottom = 50, kBottomInset = 15;
} // namespace centre

namespace card {
constexpr double kTitleTop = 24, kTitleSide = 12, kAmountGap = 24, kButtonGap = 36, kCountGap = 12;
constexpr double kButtonWidth = 240, kButtonHeight = 42;
constexpr double kMonthHeight = 74, kMonthCorner = 9;
} // namespace card

namespace task {
constexpr double kImage = 88, kHeight = 146, kBadgeWidth = 75, kBadgeHeight = 28, kBadgeGap = 10, kCorner = 9;
constexpr double kSpacing = 10, kNarrowWidth = 108;
} // namespace task

namespace lists {
constexpr double kHeaderHeight = 40, kSide = 15, kMessageSide = 24, kWithdrawalRow = 48, kHistoryEstimate = 74;
constexpr int kPageSize = 20;
} // namespace lists

} // namespace rewards_metrics

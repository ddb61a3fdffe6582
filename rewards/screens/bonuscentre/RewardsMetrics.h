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
inline const QColor kMessageColumns{QRgb(0xFAFAFA)};
inline const QColor kMessageText{QRgb(0x000613)};
inline const QColor kMessageHeader{QRgb(0xF1F1F1)};
inline const QColor kMessageTabs{QRgb(0x62676D)};
inline const QColor kGroupTint{QRgb(0xC0D2DE)};
inline const QColor kExchanged{QRgb(0x05AA3B)};
inline const QColor kFriendsCaption{QRgb(0x9296B9)};
inline const QColor kFriendsRanking{QRgb(0x484A57)};
inline const QColor kFriendsBand{QRgb(0xEEF1FA)};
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

namespace message_cashback {
constexpr double kHeaderHeight = 55, kStripSide = 12, kStripTop = 15, kStripCorner = 2, kColumnsLeft = 24;
constexpr double kSide = 15, kTitleTop = 17, kTitleHeight = 20, kTitleGap = 10, kSubtitleGap = 6, kSubtitleHeight = 18;
constexpr double kTimeGap = 8, kAmountTop = 30, kAmountLine = 18, kPagerHeaderHeight = 10;
constexpr double kIndicatorWidth = 22, kIndicatorHeight = 3;
} // namespace message_cashback

namespace bonus_alert {
constexpr double kTitleInset = 25, kSide = 15, kCardGap = 20, kCardCorner = 4, kRowTop = 18, kRowGap = 20;
constexpr double kExchangedGap = 10, kRuleTitleGap = 30, kRuleGap = 18, kBottom = 20, kCorner = 9;
} // namespace bonus_alert

namespace month_card {
constexpr double kTitleTop = 18, kTitleLeft = 16, kAmountRight = 35, kRowGap = 20, kBottom = 18;
constexpr double kDetail = 14, kDetailRight = 8, kCorner = 4;
} // namespace month_card

namespace group_header {
constexpr double kHeight = 198, kPictureOverflow = 44, kTintAlpha = 0.87, kBack = 44, kBackTop = 20, kTitleTop = 72;
constexpr double kSide = 15, kTitleHeight = 25, kDescGap = 12, kSheet = 32, kSeparatorInset = 20;
} // namespace group_header

namespace friends {
constexpr double kDividerTop = 22, kDividerHeight = 54, kSide = 15, kValueTop = 21, kValueHeight = 25;
constexpr double kCaptionGap = 12, kCaptionHeight = 18, kRankingHeight = 52, kBandHeight = 7.5;
} // namespace friends

} // namespace rewards_metrics

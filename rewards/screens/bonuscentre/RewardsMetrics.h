/*
 * Gathers the layout sizes, colours and font sizes as named constants, with no functions and
 * nothing that changes at run time. The sizes are fixed at compile time, while the colours are
 * copied from RewardsColours() during static initialisation. Sizes sit in one inner namespace for
 * each part of the screens, so short names such as kSide and kTitleTop recur with different values
 * and have to be read through their own namespace. Font sizes sit directly in rewards_metrics, in
 * a second block of it, so their names start with the view they serve to stay unique.
 */
#pragma once

// Sizes and the fixed colours of the bonus pages; views only name them.

#include "config/ThemeColourGroups.h"
#include <QColor>

namespace rewards_metrics {

namespace palette {
// With inline, the whole program shares one object for each colour, however many files include the
// header. Each is const and filled once, so a later change in what RewardsColours() gives does not
// reach it. Another file's static initialiser must not count on these being filled yet.
inline const QColor kPageBackground = RewardsColours().bonusPageBackground;
inline const QColor kHeaderBackground = RewardsColours().bonusHeaderBackground;
inline const QColor kTileBackground = RewardsColours().bonusTileBackground;
inline const QColor kTaskBorder = RewardsColours().bonusTaskBorder;
inline const QColor kTaskBadgeText = RewardsColours().bonusTaskBadgeText;
inline const QColor kTaskBadgeBackground = RewardsColours().bonusTaskBadgeBackground;
inline const QColor kColumnTitle = RewardsColours().bonusColumnTitle;
inline const QColor kExpireText = RewardsColours().bonusExpireText;
inline const QColor kExpiredAmount = RewardsColours().bonusExpiredAmount;
inline const QColor kRulesTop = RewardsColours().bonusRulesTop;
inline const QColor kRulesBottom = RewardsColours().bonusRulesBottom;
inline const QColor kJoinedFill = RewardsColours().bonusJoinedFill;
inline const QColor kFriendsTitle = RewardsColours().bonusFriendsTitle;
inline const QColor kMessageColumns = RewardsColours().bonusMessageColumns;
inline const QColor kMessageText = RewardsColours().bonusMessageText;
inline const QColor kMessageHeader = RewardsColours().bonusMessageHeader;
inline const QColor kMessageTabs = RewardsColours().bonusMessageTabs;
inline const QColor kGroupTint = RewardsColours().bonusGroupTint;
inline const QColor kExchanged = RewardsColours().bonusExchanged;
inline const QColor kFriendsCaption = RewardsColours().bonusFriendsCaption;
inline const QColor kFriendsRanking = RewardsColours().bonusFriendsRanking;
inline const QColor kFriendsBand = RewardsColours().bonusFriendsBand;
} // namespace palette

namespace centre {
// The sizes are doubles, so dividing one keeps the fraction: kInset / 2 is 7.5, not 7.
constexpr double kInset = 15, kTileTop = 20, kTileHeight = 88, kTileCorner = 5;
// Laid in a row, inset, icon and gap put the title at 13 + 16 + 6 = 35 from the tile's edge.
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
// Picture, gap and badge stacked take 88 + 10 + 28 = 126 of the height of 146, which leaves 20; a
// larger picture or badge eats into that rest.
constexpr double kImage = 88, kHeight = 146, kBadgeWidth = 75, kBadgeHeight = 28, kBadgeGap = 10, kCorner = 9;
// The foot of a task's picture that its name may take: the pictures keep their drawing
// above it. A longer name is drawn smaller, down to the smallest scale, rather than higher.
constexpr double kNameFoot = 40, kNameSmallestScale = 0.6;
// The narrow width equals the picture with one spacing on either side, 88 + 2 * 10 = 108, so a
// change to kImage or kSpacing calls for a look at this value too.
constexpr double kSpacing = 10, kNarrowWidth = 108;
} // namespace task

namespace lists {
constexpr double kHeaderHeight = 40, kSide = 15, kMessageSide = 24, kWithdrawalRow = 48, kHistoryEstimate = 74;
// An int because it counts rows and is not a length. With 20 to a page, page 3 holds rows 41 to
// 60, counted from 1.
constexpr int kPageSize = 20;
} // namespace lists

namespace message_cashback {
constexpr double kHeaderHeight = 55, kStripSide = 12, kStripTop = 15, kStripCorner = 2, kColumnsLeft = 24;
// Both text heights are 4 more than their fonts further down: 20 for the title's 16 and 18 for the
// subtitle's 14. Raising a font alone uses up that room.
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
// The detail mark and its margin take 14 + 8 = 22 from the right, inside the 35 that kAmountRight
// keeps free, so 13 remain between mark and amount.
constexpr double kDetail = 14, kDetailRight = 8, kCorner = 4;
} // namespace month_card

namespace group_header {
// kTintAlpha is a fraction of 1, as QColor::setAlphaF() takes it; setAlpha() counts from 0 to 255
// instead. The back button ends at 20 + 44 = 64, which leaves 8 before the title at 72.
constexpr double kHeight = 198, kPictureOverflow = 44, kTintAlpha = 0.87, kBack = 44, kBackTop = 20, kTitleTop = 72;
constexpr double kSide = 15, kTitleHeight = 25, kDescGap = 12, kSheet = 32, kSeparatorInset = 20;
} // namespace group_header

namespace friends {
constexpr double kDividerTop = 22, kDividerHeight = 54, kSide = 15, kValueTop = 21, kValueHeight = 25;
// Value and caption end where the divider ends: 21 + 25 + 12 + 18 = 76, and 22 + 54 = 76. Changing
// one of these heights or gaps alone breaks that alignment.
constexpr double kCaptionGap = 12, kCaptionHeight = 18, kRankingHeight = 52, kBandHeight = 7.5;
} // namespace friends

} // namespace rewards_metrics

// Font sizes of the folder's views.
namespace rewards_metrics {
// GroupCell
inline constexpr int kGroupCellNameLabelFont = 15;
// Font sizes are ints, so a fraction would be cut off without an error: 13.5 would become 13.
inline constexpr int kGroupCellJoinButtonFont = 13;
inline constexpr int kGroupCellStatusLabelFont = 12;
inline constexpr int kGroupCellTitleLabelFont = 18;
inline constexpr int kGroupCellDescFont = 13;
// MessageBonusCashbackPagerPage
inline constexpr int kMessageBonusCashbackPagerPageTitleLabelFont = 16;
inline constexpr int kMessageBonusCashbackPagerPageSubtitleLabelFont = 14;
inline constexpr int kMessageBonusCashbackPagerPageTimeLabelFont = 14;
inline constexpr int kMessageBonusCashbackPagerPageAmountFont = 18;
inline constexpr int kMessageBonusCashbackPagerPageBarTitleFont = 16;
// Equal to the unselected size, so moving between the two leaves the text size as it is.
inline constexpr int kMessageBonusCashbackPagerPageBarTitleSelectedFont = 16;
// UserBonusAlert
inline constexpr int kUserBonusAlertCaptionFont = 14;
inline constexpr int kUserBonusAlertValueFont = 14;
inline constexpr int kUserBonusAlertTitleFont = 18;
inline constexpr int kUserBonusAlertExchangedLFont = 14;
inline constexpr int kUserBonusAlertRuleTitleLFont = 16;
inline constexpr int kUserBonusAlertRuleLFont = 14;
// UserBonusCardView
inline constexpr int kUserBonusCardViewTitleLFont = 16;
inline constexpr int kUserBonusCardViewAmountLFont = 24;
inline constexpr int kUserBonusCardViewTimeLFont = 13;
inline constexpr int kUserBonusCardViewTextFont = 13;
inline constexpr int kUserBonusCardViewCaptionFont = 14;
inline constexpr int kUserBonusCardViewValueFont = 14;
// The 13 is part of the name, so a different size needs a different name as well.
inline constexpr int kUserBonusCardViewTitleLSize13Font = 13;
inline constexpr int kUserBonusCardViewStatusLFont = 12;
inline constexpr int kUserBonusCardViewTitleFont = 16;
// UserBonusHistoryPage
inline constexpr int kUserBonusHistoryPageTitleFont = 14;
inline constexpr int kUserBonusHistoryPageFirstFont = 15;
inline constexpr int kUserBonusHistoryPageSecondFont = 13;
inline constexpr int kUserBonusHistoryPageFont = 13;
// UserBonusRulesPage
inline constexpr int kUserBonusRulesPageLabelFont = 14;
inline constexpr int kUserBonusRulesPageTitleLabelFont = 18;
inline constexpr int kUserBonusRulesPageHistoryBFont = 13;
// UserBonusPage
inline constexpr int kUserBonusPageTitleLabelFont = 13;
inline constexpr int kUserBonusPageAmountLabelFont = 20;
inline constexpr int kUserBonusPageRulesButtonFont = 14;
inline constexpr int kUserBonusPageUnderlineFont = 14;
// UserFriendsHelpPage
inline constexpr int kUserFriendsHelpPageTextFont = 12;
inline constexpr int kUserFriendsHelpPageTextSize15Font = 15;
inline constexpr int kUserFriendsHelpPageTitleLabelFont = 13;
inline constexpr int kUserFriendsHelpPageContentLabelFont = 13;
// Has to fit friends::kValueHeight: 21 in 25 leaves 4, as the caption's 14 does in its 18.
inline constexpr int kUserFriendsHelpPageValueFont = 21;
inline constexpr int kUserFriendsHelpPageCaptionFont = 14;
inline constexpr int kUserFriendsHelpPageRankingFont = 17;
inline constexpr int kUserFriendsHelpPageNickNameLFont = 13;
inline constexpr int kUserFriendsHelpPageLotsLFont = 12;
inline constexpr int kUserFriendsHelpPageRedeemLFont = 12;
inline constexpr int kUserFriendsHelpPageLabelFont = 16;
inline constexpr int kUserFriendsHelpPageLoadTipEmptyFont = 14;
} // namespace rewards_metrics

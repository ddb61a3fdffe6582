/*
 * Gives the invitation views one shared set of names for their colours, measures and font sizes,
 * with no state that changes while the program runs. The colours are copied from RewardsColours()
 * during static initialisation, while the measures and font sizes are fixed at compile time.
 * Measures sit in a nested namespace for each area, so short names such as kRowHeight can repeat
 * with different values. Font sizes sit directly in invite_metrics, where the view's name inside
 * each constant keeps them apart.
 */
#pragma once

// Sizes and the fixed colours of the invitation pages; views only name them.

#include "config/ThemeColourGroups.h"
#include <QColor>

namespace invite_metrics {

namespace palette {
// Each colour evaluates RewardsColours() once at start and keeps its own const copy, so a later
// change of the theme does not reach it. Being inline, it is one object for the whole program,
// however many files include the header.
inline const QColor kDarkPage = RewardsColours().inviteDarkPage;
inline const QColor kStepsBox = RewardsColours().inviteStepsBox;
inline const QColor kLime = RewardsColours().inviteLime;
inline const QColor kStepText = RewardsColours().inviteStepText;
inline const QColor kLine = RewardsColours().inviteLine;
inline const QColor kFriendsCash = RewardsColours().inviteFriendsCash;
inline const QColor kNewTag = RewardsColours().inviteNewTag;
inline const QColor kBroadcastPill = RewardsColours().inviteBroadcastPill;
inline const QColor kAlertTitle = RewardsColours().inviteAlertTitle;
inline const QColor kPhone = RewardsColours().invitePhone;
inline const QColor kGreen = RewardsColours().inviteGreen;
inline const QColor kPosterAmount = RewardsColours().invitePosterAmount;
inline const QColor kPosterSubtitle = RewardsColours().invitePosterSubtitle;
inline const QColor kPosterGift = RewardsColours().invitePosterGift;
// A new colour needs its field in the colour group first and then a line here. The names follow
// the fields without their "invite" prefix, and a misspelt field stops the build.
inline const QColor kDisabledFill = RewardsColours().inviteDisabledFill;
inline const QColor kPale = RewardsColours().invitePale;
inline const QColor kPageGrey = RewardsColours().invitePageGrey;
inline const QColor kHistoryTop = RewardsColours().inviteHistoryTop;
inline const QColor kProgressTop = RewardsColours().inviteProgressTop;
inline const QColor kRulesBox = RewardsColours().inviteRulesBox;
inline const QColor kBorder = RewardsColours().inviteBorder;
inline const QColor kRemind = RewardsColours().inviteRemind;
inline const QColor kDaysText = RewardsColours().inviteDaysText;
inline const QColor kDaysFill = RewardsColours().inviteDaysFill;
inline const QColor kHistoryGrey = RewardsColours().inviteHistoryGrey;
} // namespace palette

namespace page {
// These are doubles, while integer geometry such as QRect takes ints, so views have to convert
// them; do it once, on the finished sum.
constexpr double kTitleSide = 30, kTitleTop = 25, kSubtitleGap = 2, kCycleGap = 8, kCycleHeight = 24;
constexpr double kMainWidth = 304, kMainHeight = 202, kMainGap = 16, kTabTop = 72, kTabGap = 18, kTabOut = 6;
constexpr double kFlowGap = 12, kCardGap = 15, kCardCorner = 12, kLinkTop = 15, kProgressGap = 20, kRowGap = 8;
constexpr double kRowHeight = 58, kSpacerGap = 28, kSpacerBottom = 49, kRestrictedBottom = 100;
// kBarHeight and kCodeButton here and kOpenLiveHeight below are all 44 but do not depend on each
// other; changing one leaves the other two as they are.
constexpr double kBarSide = 40, kBarHeight = 44, kBarBottom = 25, kBarCorner = 4, kCodeButton = 44;
constexpr double kOpenLiveHeight = 44, kOpenLiveSide = 20;
// The identity status banner at the top of the card, above the link and code.
constexpr double kKycTop = 15;
} // namespace page

namespace code {
// kRowHeight is 45 here and 58 in page, and kSide is 15 here and 12 in steps. Name the namespace
// at the use: with using-directives for two of them in one scope, a shared name is ambiguous and
// does not compile.
constexpr double kSide = 15, kRowHeight = 45, kCorner = 6, kTitleGap = 10, kLineInset = 12, kCopy = 20;
// kAlertCode is 16 less than kAlertFrame, which leaves 8 on each side when one is centred in the
// other; keep it the smaller of the two.
constexpr double kAlertWidth = 245, kAlertCard = 256, kAlertFrame = 180, kAlertCode = 164, kAlertClose = 24;
constexpr double kCycleSpacing = 25, kPillIcon = 19, kPillCorner = 12;
} // namespace code

namespace steps {
constexpr double kSide = 12, kCorner = 6, kTitleTop = 10, kTableGap = 7.5, kBadge = 20, kBadgeTop = 6.5;
// Two paddings of 4.5 add up to 9, but converted one by one they give only 8, so a row's height
// should be summed before it is converted.
constexpr double kTextLeft = 55, kTextRight = 25, kRowPadding = 4.5;
} // namespace steps

namespace poster {
// A footer of 66 inside the height of 486 leaves 420 for the rest, so a change to either number
// changes that remainder.
constexpr double kWidth = 325, kHeight = 486, kFooterHeight = 66, kPageInset = 50, kIndexSide = 27;
} // namespace poster

} // namespace invite_metrics

// Font sizes of the folder's views.
namespace invite_metrics {
// InviteTexts
inline constexpr int kInviteTextsTextFont = 13;
// InviteCashHistoryPage
inline constexpr int kInviteCashHistoryPageTitleFont = 13;
inline constexpr int kInviteCashHistoryPageAmountLabelFont = 22;
inline constexpr int kInviteCashHistoryPageTitleLabelFont = 14;
// Where a name carries "Size" and a number, the number is the value. Changing the value means
// renaming the constant, or the name becomes false.
inline constexpr int kInviteCashHistoryPageTitleSize12Font = 12;
inline constexpr int kInviteCashHistoryPageValueFont = 18;
inline constexpr int kInviteCashHistoryPageRecordFont = 13;
inline constexpr int kInviteCashHistoryPageLeftFont = 13;
inline constexpr int kInviteCashHistoryPageCFont = 13;
inline constexpr int kInviteCashHistoryPageRFont = 13;
// InviteCodeOrLinkView
inline constexpr int kInviteCodeOrLinkViewTitleLabelFont = 14;
inline constexpr int kInviteCodeOrLinkViewValueLabelFont = 14;
// Three title sizes share this stem: 14 without a suffix, 16 and 12 with one. The plain name is
// not a default for the other two.
inline constexpr int kInviteCodeOrLinkViewTitleLabelSize16Font = 16;
inline constexpr int kInviteCodeOrLinkViewTitleLabelSize12Font = 12;
inline constexpr int kInviteCodeOrLinkViewTitleFont = 17;
// InviteFlowView
inline constexpr int kInviteFlowViewFlowTitleFont = 14;
inline constexpr int kInviteFlowViewFlowSubtitleFont = 12;
inline constexpr int kInviteFlowViewNumberLabelFont = 13;
inline constexpr int kInviteFlowViewTitleFont = 16;
inline constexpr int kInviteFlowViewTextFont = 14;
inline constexpr int kInviteFlowViewValueLabelFont = 16;
// One point below kInviteFlowViewTitleFont, which is 16; the two are separate constants and are
// not derived from each other.
inline constexpr int kInviteFlowViewTitleSize15Font = 15;
inline constexpr int kInviteFlowViewValueFont = 15;
// InviteFriendsCashPage
inline constexpr int kInviteFriendsCashPageButtonFont = 13;
inline constexpr int kInviteFriendsCashPageCancelFont = 16;
inline constexpr int kInviteFriendsCashPageDoneFont = 16;
inline constexpr int kInviteFriendsCashPageTitleButtonFont = 14;
inline constexpr int kInviteFriendsCashPageLeftFont = 14;
inline constexpr int kInviteFriendsCashPageRightFont = 14;
inline constexpr int kInviteFriendsCashPageIndexLabelFont = 14;
inline constexpr int kInviteFriendsCashPageNameLabelFont = 14;
inline constexpr int kInviteFriendsCashPagePhoneLabelFont = 13;
// The smallest size in the header, so it has the least room to shrink before the text gets hard to
// read.
inline constexpr int kInviteFriendsCashPageDaysLabelFont = 10;
inline constexpr int kInviteFriendsCashPageAmountLabelFont = 15;
inline constexpr int kInviteFriendsCashPageLotsLabelFont = 13;
inline constexpr int kInviteFriendsCashPageDealLotFont = 13;
inline constexpr int kInviteFriendsCashPageTextFont = 13;
inline constexpr int kInviteFriendsCashPageDetailButtonFont = 12;
inline constexpr int kInviteFriendsCashPageCashLabelFont = 13;
inline constexpr int kInviteFriendsCashPageCashButtonFont = 14;
// InviteProgressPage
inline constexpr int kInviteProgressPageTextLabelFont = 13;
inline constexpr int kInviteProgressPageNumberLabelFont = 20;
inline constexpr int kInviteProgressPageValueFont = 17;
inline constexpr int kInviteProgressPageCaptionFont = 13;
inline constexpr int kInviteProgressPageChipFont = 13;
inline constexpr int kInviteProgressPageChipWidthFont = 12;
inline constexpr int kInviteProgressPageTitleLabelFont = 15;
inline constexpr int kInviteProgressPageSubtitleLabelFont = 12;
inline constexpr int kInviteProgressPageAmountLabelFont = 13;
inline constexpr int kInviteProgressPageReceiveButtonFont = 13;
inline constexpr int kInviteProgressPageRemindButtonFont = 13;
inline constexpr int kInviteProgressPageNicknameLabelFont = 14;
inline constexpr int kInviteProgressPagePhoneLabelFont = 12;
inline constexpr int kInviteProgressPageKycFont = 15;
inline constexpr int kInviteProgressPageTextFont = 12;
// InvitePage
inline constexpr int kInvitePageLabelFont = 13;
inline constexpr int kInvitePageTitleLabelFont = 16;
inline constexpr int kInvitePageValueLabelFont = 13;
inline constexpr int kInvitePageTagLabelFont = 11;
inline constexpr int kInvitePageShareButtonFont = 16;
inline constexpr int kInvitePageBaseFont = 24;
// Equal to kInvitePageBaseFont today, but not tied to it: a new base size does not carry over to
// this one.
inline constexpr int kInvitePageTitleLabelSize24Font = 24;
inline constexpr int kInvitePageSubtitleLabelFont = 15;
inline constexpr int kInvitePageValueFont = 13;
inline constexpr int kInvitePageOpenLiveButtonFont = 16;
// InviteePage
inline constexpr int kInviteePageBindFillCodeFont = 15;
inline constexpr int kInviteePageInputFieldFont = 18;
inline constexpr int kInviteePageSubmitButtonFont = 16;
inline constexpr int kInviteePageRuleFont = 13;
// If a text is measured in this size, it must be drawn in the same size, or the measured height
// will not fit it.
inline constexpr int kInviteePageMeasuredModelFont = 14;
inline constexpr int kInviteePageTitleLabelFont = 17;
inline constexpr int kInviteePageSubtitleLabelFont = 14;
inline constexpr int kInviteePageButtonFont = 13;
inline constexpr int kInviteePageTitleFont = 16;
// SharePosterPage
inline constexpr int kSharePosterPageNameLabelFont = 12;
inline constexpr int kSharePosterPageTextFont = 12;
inline constexpr int kSharePosterPageTitleLabelFont = 11;
inline constexpr int kSharePosterPageLabel1Font = 24;
inline constexpr int kSharePosterPageBaseFont = 24;
inline constexpr int kSharePosterPageLabel3Font = 13;
// Holds a size only, although the name mentions a typeface; the face has to be chosen where the
// font is made. As an int it loses fractions when scaled: 50 * 3 / 4 gives 37.
inline constexpr int kSharePosterPageHarmonyOSSansBoldFont = 50;
inline constexpr int kSharePosterPageTextSize22Font = 22;
inline constexpr int kSharePosterPageLabelFont = 22;
inline constexpr int kSharePosterPageLabel1Size13Font = 13;
// More than twice kSharePosterPageLabel3Font, which is 13, so mixing up the two similar names
// changes the layout visibly.
inline constexpr int kSharePosterPageLabel3Size32Font = 32;
inline constexpr int kSharePosterPageLabel4Font = 13;
inline constexpr int kSharePosterPageIndexLabelFont = 14;
inline constexpr int kSharePosterPageSaveButtonFont = 12;
} // namespace invite_metrics

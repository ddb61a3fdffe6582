#pragma once

// Sizes and the fixed colours of the invitation pages; views only name them.

#include <QColor>

namespace invite_metrics {

namespace palette {
inline const QColor kDarkPage{QRgb(0x212121)};
inline const QColor kStepsBox{QRgb(0x111111)};
inline const QColor kLime{QRgb(0xBEFA36)};
inline const QColor kStepText{QRgb(0xAFAFAF)};
inline const QColor kLine{QRgb(0xD9D9D9)};
inline const QColor kFriendsCash{QRgb(0xFF902A)};
inline const QColor kNewTag{QRgb(0xFF8900)};
inline const QColor kBroadcastPill{QRgb(0x000000)};
inline const QColor kAlertTitle{QRgb(0x010612)};
inline const QColor kPhone{QRgb(0x1337F3)};
inline const QColor kGreen{QRgb(0x00E37D)};
inline const QColor kPosterAmount{QRgb(0x37E852)};
inline const QColor kPosterSubtitle{QRgb(0xCCD6E8)};
inline const QColor kPosterGift{QRgb(0xCCCCCC)};
inline const QColor kDisabledFill{QRgb(0xD3D3D3)};
inline const QColor kPale{QRgb(0xFAFAFA)};
inline const QColor kPageGrey{QRgb(0xF2F2F2)};
inline const QColor kHistoryTop{QRgb(0xDDDDDD)};
inline const QColor kProgressTop{QRgb(0xD4EDFF)};
inline const QColor kRulesBox{QRgb(0xF1F8FF)};
inline const QColor kBorder{QRgb(0xE5E5E5)};
inline const QColor kRemind{QRgb(0x144CFD)};
inline const QColor kDaysText{QRgb(0x006EFF)};
inline const QColor kDaysFill{QRgb(0xDCEDFF)};
inline const QColor kHistoryGrey{QRgb(0x91A4BD)};
} // namespace palette

namespace page {
constexpr double kTitleSide = 30, kTitleTop = 25, kSubtitleGap = 2, kCycleGap = 8, kCycleHeight = 24;
constexpr double kMainWidth = 304, kMainHeight = 202, kMainGap = 16, kTabTop = 72, kTabGap = 18, kTabOut = 6;
constexpr double kFlowGap = 12, kCardGap = 15, kCardCorner = 12, kLinkTop = 15, kProgressGap = 20, kRowGap = 8;
constexpr double kRowHeight = 58, kSpacerGap = 28, kSpacerBottom = 49, kRestrictedBottom = 100;
constexpr double kBarSide = 40, kBarHeight = 44, kBarBottom = 25, kBarCorner = 4, kCodeButton = 44;
constexpr double kOpenLiveHeight = 44, kOpenLiveSide = 20;
// The identity status banner at the top of the card, above the link and code.
constexpr double kKycTop = 15;
} // namespace page

namespace code {
constexpr double kSide = 15, kRowHeight = 45, kCorner = 6, kTitleGap = 10, kLineInset = 12, kCopy = 20;
constexpr double kAlertWidth = 245, kAlertCard = 256, kAlertFrame = 180, kAlertCode = 164, kAlertClose = 24;
constexpr double kCycleSpacing = 25, kPillIcon = 19, kPillCorner = 12;
} // namespace code

namespace steps {
constexpr double kSide = 12, kCorner = 6, kTitleTop = 10, kTableGap = 7.5, kBadge = 20, kBadgeTop = 6.5;
constexpr double kTextLeft = 55, kTextRight = 25, kRowPadding = 4.5;
} // namespace steps

namespace poster {
constexpr double kWidth = 325, kHeight = 486, kFooterHeight = 66, kPageInset = 50, kIndexSide = 27;
} // namespace poster

} // namespace invite_metrics

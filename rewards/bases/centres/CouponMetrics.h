#pragma once

// Sizes and fixed colours of the coupon pages; views only name them.

#include "config/ThemeColourGroups.h"
#include <QColor>

namespace coupon_metrics {
inline const QColor kListBackground = RewardsColours().couponListBackground;
inline const QColor kStubEnabled = RewardsColours().couponStubEnabled;
inline const QColor kStubDisabled = RewardsColours().couponStubDisabled;
inline const QColor kActionDisabled = RewardsColours().couponActionDisabled;
constexpr double kRowSide = 15, kRowGap = 6, kRowCorner = 9, kAmountColumn = 110;
constexpr int kPageSize = 20;

// The coupon row's ticket.
namespace ticket {
constexpr double kInset = 15, kNewUserLeft = 55, kNewUserStrip = 40;
constexpr double kTitleLeft = 30, kTitleTop = 16, kTitleHeight = 18, kTitleRightGap = 15, kTimeGap = 8;
constexpr double kRuleHeight = 16, kRuleBottom = 25;
constexpr double kRightWidth = 122, kValueTop = 20, kValueHeight = 28, kValueSide = 5;
constexpr double kTypeGap = 3, kTypeHeight = 15;
constexpr double kActionWidth = 94, kActionHeight = 30, kActionGap = 26;
constexpr qint64 kDayMs = 86400000, kHourMs = 3600000, kMinuteMs = 60000, kSecondMs = 1000;
constexpr qint64 kCountdownBelowMs = 2 * kDayMs;
} // namespace ticket

// The coupon centre's tip alert.
namespace tip {
inline const QColor kHeaderBackground = RewardsColours().couponTipHeaderBackground;
inline const QColor kHeading = RewardsColours().couponTipHeading;
inline const QColor kBody = RewardsColours().couponTipBody;
constexpr double kHeaderHeight = 40, kClose = 40, kBodyInset = 15, kCorner = 15;
} // namespace tip
} // namespace coupon_metrics

// Font sizes of the folder's views.
namespace coupon_metrics {
// CouponsDetailPage
inline constexpr int kCouponsDetailPageTitleFont = 14;
inline constexpr int kCouponsDetailPageValueFont = 14;
inline constexpr int kCouponsDetailPageTextFont = 26;
inline constexpr int kCouponsDetailPageTextSize15Font = 15;
inline constexpr int kCouponsDetailPageAmountLabelFont = 26;
inline constexpr int kCouponsDetailPageDescLabelFont = 12;
inline constexpr int kCouponsDetailPageNameLabelFont = 16;
inline constexpr int kCouponsDetailPageTitleLabelFont = 14;
inline constexpr int kCouponsDetailPageContentLabelFont = 14;
inline constexpr int kCouponsDetailPageTextSize14Font = 14;
// CouponsCell
inline constexpr int kCouponsCellTitleLFont = 18;
// A coupon's name shrinks down to this share of its size to show whole before it is cut.
inline constexpr double kCouponsNameMinimumScale = 0.75;
inline constexpr int kCouponsCellTimeLFont = 13;
inline constexpr int kCouponsCellRuleBFont = 13;
inline constexpr int kCouponsCellValueLFont = 28;
inline constexpr int kCouponsCellBonusTypeLFont = 11;
inline constexpr int kCouponsCellActionBFont = 13;
inline constexpr int kCouponsCellBigFont = 28;
inline constexpr int kCouponsCellTextFont = 15;
// CouponsPage
inline constexpr int kCouponsPageLabelFont = 16;
inline constexpr int kCouponsPageTextFont = 13;
inline constexpr int kCouponsPageHeadingFont = 16;
} // namespace coupon_metrics

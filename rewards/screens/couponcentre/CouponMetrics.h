#pragma once

// Sizes and fixed colours of the coupon pages; views only name them.

#include <QColor>

namespace coupon_metrics {
inline const QColor kListBackground{QRgb(0xF7F7F7)};
inline const QColor kStubEnabled{QRgb(0xFF6A3D)};
inline const QColor kStubDisabled{QRgb(0xB4B9C2)};
inline const QColor kActionDisabled{QRgb(0xDCDCDC)};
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
inline const QColor kHeaderBackground{QRgb(0xF1F1F1)};
inline const QColor kHeading{QRgb(0x333333)};
inline const QColor kBody{QRgb(0x666666)};
constexpr double kHeaderHeight = 40, kClose = 40, kBodyInset = 15, kCorner = 15;
} // namespace tip
} // namespace coupon_metrics

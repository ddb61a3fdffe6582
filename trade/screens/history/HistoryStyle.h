#pragma once

// Sizes and fonts of the trade history: the pager's title bar, the closed-deal and
// fund-flow rows and the closed-deal detail page with its share card and claim alert.

#include "trade/screens/position/TradeCardSizes.h"

#include <QString>

namespace history_style {

// ---- pager --------------------------------------------------------------------------------
constexpr double kTitleBarHeight = 46, kTitleBarTop = 8, kCategoryHeight = 40;
constexpr int kPageSize = 20;
constexpr double kEmptyRaise = 232;

// ---- closed-deal rows -----------------------------------------------------------------------
constexpr double kDealRowHeight = 82, kProtectedDealRowHeight = 105;
constexpr double kInset = 15;
constexpr double kTitleTop = 15, kProtectedTitleTop = 38, kTitleHeight = 24, kTitleFont = 16;
constexpr double kUnreadTitleLeft = 42, kUnreadSize = 17;
constexpr double kSideGap = 10, kSideHeight = 18, kSideFont = 11;
constexpr double kProfitFont = 16;
inline constexpr trade_card::TitleSizes kTitleSizes{kTitleFont, kSideFont, kSideGap, kSideHeight};
constexpr double kPriceTop = 8, kPriceHeight = 17, kPriceFont = 13, kArrowSize = 15, kArrowDrop = 2;
constexpr double kTimeFont = 13;
constexpr double kProtectionWidth = 88, kProtectionHeight = 22, kProtectionTop = 8;
inline const QString kUnreadImage = QStringLiteral("ovrin_image_trade_protection_unread");
inline const QString kProtectionImage = QStringLiteral("ovrin_image_trade_protection");
inline const QString kNumberRegular = QStringLiteral("Roboto-Regular");
inline const QString kNumberMedium = QStringLiteral("Roboto-Medium");

// ---- fund-flow rows -----------------------------------------------------------------------
constexpr double kFlowRowHeight = 66, kFlowTitleFont = 16, kFlowTimeTop = 6;

} // namespace history_style

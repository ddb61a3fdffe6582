#pragma once

#include "config/ThemeColourGroups.h"

// Sizes of the withdrawal amount page and its amount card, in points.
namespace draw_metrics {

// The page.
inline constexpr int kNextSide = 15, kNextBottom = 34, kNextHeight = 42;
inline constexpr int kRulesGap = 10, kRulesHeight = 20, kRulesFont = 13, kListTopInset = 5;
inline constexpr int kFooterExtra = 15;

// The amount card.
inline constexpr int kCardSide = 15, kCardCorner = 8, kCardInner = 15, kCardGap = 10;
inline constexpr int kAvailableFont = 13;
inline constexpr int kInputHeight = 45, kAllFont = 14, kAllRight = 15;
inline constexpr int kTipFont = 11, kTipSide = 25;
inline constexpr int kBoxHeight = 50, kBoxCorner = 5, kBoxGap = 10, kBoxPadding = 15;
inline constexpr int kBoxTitleFont = 11, kBoxValueFont = 15;
inline constexpr int kBonusFont = 13, kBonusBottom = 18;
inline const QColor kBoxBack = FundingColours().drawBox;

} // namespace draw_metrics

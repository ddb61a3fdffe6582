#pragma once

// Type sizes of the market data core's texts and views, in one place.

#include <QString>

namespace market_style {

// Prices that have not moved yet, and rise types other than up and down.

// Attributed prices: the whole text, the large digits, the small last digit and its lift.
constexpr double kPriceFont = 13, kPriceLargeFont = 20, kPriceSmallFont = 12, kPriceSmallLift = 5;

// The mini price line: its size when made without one, the inset of the curve from the
// top and bottom, the stroke width and the fill's opacity.
constexpr double kLineWidth = 58, kLineHeight = 27, kLineInset = 4, kLineStroke = 1, kLineFillAlpha = 0.1;

// The rows of the quote settings page that are not switch rows.
constexpr double kSettingRowFont = 15;

} // namespace market_style

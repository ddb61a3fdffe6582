#pragma once

// Sizes of the four quote row styles, in one place. Lengths are points;
// "scaled" lengths are multiplied by quote_row_metrics::scale() (the screen's shorter side
// over 375) where the rows use them.

#include <QString>

namespace quote_row_metrics {

// The shorter side of the screen over 375.
double scale();

// Fixed heights of the styles.
constexpr double kDefaultRowHeight = 69, kChangeRowHeight = 54, kGridRowHeight = 134, kTrendsRowHeight = 90;

// The market-closed badge in the top-left corner of every row and tile.
inline const QString kClosedBadge = QStringLiteral("ovrin_image_quotation_closed");
constexpr double kClosedBadgeSize = 27;

// How long a price flash fades.
constexpr int kFlashMs = 500;

namespace default_row {
constexpr double kInset = 15;
constexpr double kNameTop = 16, kNameWidth = 70, kNameHeight = 18, kNameFont = 16;
constexpr double kDescGap = 1, kDescHeight = 16, kDescFont = 11;
constexpr double kBoxTop = 11, kBoxWidth = 78, kBoxHeight = 28, kBoxGap = 32, kBoxFont = 20, kBoxInset = 5,
                 kBoxCorner = 2;
constexpr double kSpreadHeight = 14, kSpreadFont = 11, kSpreadInsetV = 2, kSpreadInsetH = 3, kSpreadMinGap = 4,
                 kSpreadCorner = 1;
constexpr double kExtremeGap = 2, kExtremeFont = 12;
constexpr double kLineLift = 3;
constexpr double kChangeFont = 12;
// The name column ends 85 from the left; the bid box starts 203 from the right.
constexpr double kNameColumnEnd = 85, kBoxesWidth = 203;
} // namespace default_row

namespace trends_row {
constexpr double kInset = 15;  // scaled
constexpr double kTitleTop = 10, kTitleHeight = 20, kTitleFont = 16;
constexpr double kChangeGap = 5, kChangeFont = 13;
constexpr double kBoxWidth = 75, kBoxGap = 15, kLineGap = 30; // scaled
constexpr double kBoxHeight = 38, kBoxBottom = 12, kBoxCorner = 4, kBoxInset = 5;
constexpr double kCaptionFont = 9, kPriceFont = 13;
} // namespace trends_row

namespace change_row {
constexpr double kInset = 15; // scaled
constexpr double kTitleTop = 10, kTitleHeight = 20, kTitleFont = 16;
constexpr double kDescHeight = 15, kDescFont = 11;
constexpr double kBoxWidth = 75; // scaled
constexpr double kBoxHeight = 28, kBoxFont = 16, kBoxInset = 5, kBoxCorner = 3;
constexpr double kBidFont = 14, kTimeFont = 11;
} // namespace change_row

namespace grid_row {
constexpr double kInset = 15; // scaled
constexpr double kTileGap = 10, kTileTop = 10, kTileHeight = 124, kTileCorner = 5;
constexpr double kTitleLeft = 12; // scaled
constexpr double kTitleTop = 11, kTitleHeight = 19, kTitleFont = 15;
constexpr double kPriceGap = 2, kPriceHeight = 18, kPriceFont = 14;
constexpr double kChangeGap = 2, kChangeHeight = 15, kChangeFont = 11;
constexpr double kLineHeight = 38, kLineBottom = 10;
} // namespace grid_row

// The open-position fold-out under a watch-list row and its position rows.
namespace fold_out {
constexpr double kInset = 15;           // from the row's left and right edges
constexpr double kHeaderHeight = 25, kCorner = 4;
constexpr double kTitleLeft = 12, kTitleFont = 12;
constexpr double kButtonSize = 15, kButtonRight = 8, kProfitGap = 5, kProfitFont = 12;
constexpr double kRowHeight = 30, kTableTop = 5;
// Below the last position row: the table's top inset and as much again under the row.
constexpr double kUnfoldedExtra = 10;
// Where the fold-out sits under the row's band: the default row leaves a gap above it.
constexpr double kDefaultTop = 5, kDefaultBottom = 10;
constexpr double kCompactTop = 0, kCompactBottom = 12; // change and trends rows
namespace position_row {
constexpr double kSideLeft = 13, kSideHeight = 15, kSideFont = 11, kSideInset = 6, kSideCorner = 2;
constexpr double kTitleGap = 5, kTitleFont = 12;
constexpr double kCloseSize = 16, kCloseRight = 13, kProfitGap = 6, kProfitFont = 12;
} // namespace position_row
} // namespace fold_out

} // namespace quote_row_metrics

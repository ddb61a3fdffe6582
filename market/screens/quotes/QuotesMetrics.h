#pragma once

// Sizes and fonts of the Markets tab's screens, headers and guide, in one
// place. Lengths are points. Lengths marked "scaled" are given for a 375-point screen and
// shrink with narrower screens (quotes_metrics::scaled), never grow.

#include <QString>
#include <chrono>

namespace quotes_metrics {

// x on screens whose shorter side exceeds 375 points, else x times that side over 375.
double scaled(double x);

// The quote tab root's title bar and its button box.
namespace root {
constexpr double kBarHeight = 40, kStatusBar = 20;
constexpr double kBoxWidth = 104, kBoxHeight = 44, kBoxGap = 15;
constexpr double kSearchX = 20, kSettingX = 60, kIconY = 12, kIconSize = 20;
constexpr double kDoneRight = 20, kDoneFont = 15;
constexpr double kTitleFont = 15, kSelectedTitleFont = 20, kTitleWidthIncrement = 15;
inline const QString kSearchImage = QStringLiteral("ovrin_image_quotation_search");
inline const QString kSettingImage = QStringLiteral("ovrin_image_quotation_setting");
} // namespace root

// The Markets category pager: a band of background under its title bar.
namespace markets {
constexpr double kBandUnderBar = 10;
// How long the pager keeps trying to select a page whose title has not arrived.
constexpr std::chrono::milliseconds kSelectRetry{500};
constexpr int kSelectAttempts = 20;
} // namespace markets

// The category list page.
namespace list {
constexpr int kPageSize = 20;
// In grid style the table starts under the stock header's sort row and its gap.
constexpr double kGridTopUnderShareHeader = 62;
} // namespace list

// The column band above the lists.
namespace column_header {
constexpr double kHeight = 24, kInset = 15, kBoxWidth = 78, kBoxGap = 32;
constexpr double kNameFont = 11, kTitleFont = 12;
// The change title sits in the middle of the band between the name column (which ends 85
// from the left) and the price boxes (which start 203 from the right).
constexpr double kNameColumnEnd = 85, kBoxesWidth = 203;
} // namespace column_header

// The stock header's sort and filter row above the column band.
namespace share_header {
constexpr double kHeight = 58, kRowHeight = 24;
constexpr double kInset = 15, kButtonFont = 13, kButtonExtraWidth = 20, kButtonGap = 12; // font, width, gap scaled
constexpr double kImageSpacing = 1, kCorner = 2;
constexpr double kAllInset = 10;                      // scaled
constexpr double kFilterSize = 16, kFilterGap = 6;
inline const QString kSortImage = QStringLiteral("ovrin_image_share_sort");
inline const QString kSortDescendingImage = QStringLiteral("ovrin_image_share_sort_1");
inline const QString kSortAscendingImage = QStringLiteral("ovrin_image_share_sort_2");
inline const QString kFilterImage = QStringLiteral("ovrin_image_share_filter");
inline const QString kFilterSelectedImage = QStringLiteral("ovrin_image_share_filter_highlighted");
} // namespace share_header

// The segment control of the quote screens.
namespace segment {
constexpr double kCorner = 4, kFont = 12, kTextFont = 11, kTextInset = 10;
} // namespace segment

// The first-visit guide.
namespace guide {
constexpr double kDisc = 36, kDiscRight = 15, kIcon = 20;
constexpr double kPopupWidth = 347, kPopupRight = 4;            // width scaled
constexpr double kTitleTop = 25, kTitleFont = 13;               // scaled
constexpr double kItemSide = 26, kItemTop = 8, kItemGap = 10;   // scaled
constexpr double kButtonWidth = 84, kButtonHeight = 26, kButtonTop = 14, kButtonBottom = 26, kButtonFont = 13,
                 kButtonCorner = 3; // sizes scaled, font fixed
constexpr double kCloseSize = 20, kCloseRight = 17, kCloseBottom = 20; // insets scaled
constexpr double kTileWidth = 143, kTileDesignHeight = 66, kTileCorner = 3; // width scaled
constexpr double kPictureWidth = 132;                                      // scaled
constexpr double kNewWidth = 29, kNewHeight = 13;                          // scaled
constexpr int kFadeMs = 250;
inline const QString kPopupImage = QStringLiteral("ovrin_image_quotation_guide_popup");
inline const QString kCloseImage = QStringLiteral("ovrin_image_quotation_guide_close");
inline const QString kNewImage = QStringLiteral("ovrin_image_quotation_guide_new");
inline const QString kStyleImage = QStringLiteral("ovrin_image_quotation_guide_style_%1");
} // namespace guide

} // namespace quotes_metrics

// Font sizes of the folder's views.
namespace quotes_metrics {
// QuotationPlaceholderPage
inline constexpr int kQuotationPlaceholderPageLabelFont = 15;
} // namespace quotes_metrics

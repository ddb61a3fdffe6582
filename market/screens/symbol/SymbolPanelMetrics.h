/*
 * Holds the layout numbers in one namespace per view, so that names such as kRowHeight or
 * kHeaderFont can repeat with different values. Alphas are fractions from 0 to 1 and names ending
 * in Ms are milliseconds. Several values depend on each other, so a change to one should be
 * checked against its neighbours.
 */
#pragma once

// Sizes (points) of the symbol switcher, the category chips, the older
// landscape picker and the symbol share card.

namespace switcher_metrics {
constexpr double kBackdropAlpha = 0.6;
constexpr double kPanelWidth = 320;
// The panel's 320 belongs to a design 375 wide, a share of about 0.853.
constexpr double kDesignWidth = 375;
constexpr int kInset = 15;
constexpr int kTitleTop = 32;
constexpr int kTitleHeight = 24;
constexpr double kTitleFont = 20;
// Smaller than the title's bottom edge (32 + 24 = 56), so it reads as a gap and not a position:
// the search field then spans 64 to 98, and the tabs, 2 further down, 100 to 140.
constexpr int kSearchTop = 8;
constexpr int kSearchHeight = 34;
constexpr double kSearchRadius = 4;
constexpr double kSearchFont = 12;
constexpr int kSearchIconBox = 28;
constexpr int kSearchIconInset = 10;
// Inset 10 plus icon 14 takes 24 of the 28 point box, which leaves 4 points after the icon.
constexpr int kSearchIcon = 14;
constexpr int kTabsTop = 2;
constexpr int kTabsHeight = 40;
constexpr double kTabFont = 14;
constexpr int kIndicatorWidth = 24;
constexpr int kIndicatorHeight = 2;
// Has to hold the price and change lines: 8 + 18 + 2 + 16 = 44, leaving 8 below to match the 8
// above. Larger fonts or line heights need a taller row.
constexpr int kRowHeight = 52;
constexpr int kStar = 20;
constexpr int kCodeGap = 10;
constexpr double kCodeFont = 16;
constexpr int kPriceTop = 8;
constexpr int kPriceHeight = 18;
constexpr double kPriceFont = 14;
constexpr int kChangeGap = 2;
constexpr int kChangeHeight = 16;
constexpr double kChangeFont = 12;
constexpr int kHeaderHeight = 24;
constexpr double kHeaderFont = 11;
constexpr int kAnimationMs = 250;
} // namespace switcher_metrics

namespace category_chip_metrics {
constexpr int kHeight = 24;
constexpr int kTitleHeight = 17;
constexpr double kFont = 13;
constexpr int kDot = 4;
// Half of kDot, which makes the square a circle; change the two together.
constexpr double kDotRadius = 2;
constexpr double kPlainExtra = 1;
constexpr double kCountingExtra = 25;
} // namespace category_chip_metrics

namespace landscape_picker_metrics {
constexpr int kTop = 44;
constexpr int kWidth = 180;
constexpr int kRowHeight = 50;
constexpr double kCodeFont = 14;
constexpr double kDescFont = 10;
constexpr double kHeaderFont = 16;
constexpr int kHeaderLeft = 13;
// An identifier for finding the label again, not a size; it must differ from the tags of other
// views searched with it.
constexpr int kHeaderLabelTag = 1000;
// The list's usual section header height.
constexpr int kHeaderHeight = 28;
constexpr double kShadowAlpha = 0.1;
constexpr double kShadowRadius = 6;
constexpr int kAnimationMs = 250;
} // namespace landscape_picker_metrics

namespace share_card_metrics {
// Sets the scale as well as the width: the card's title row, title inset and snapshot height
// shrink by (side - 50) / side, so changing it moves them all.
constexpr int kNarrower = 50;
constexpr double kRadius = 5;
constexpr int kTitleRow = 44;
constexpr int kTitleLeft = 15;
constexpr double kTitleFont = 14;
// Used unscaled, as are the radius and the title font, so the strip has the same height on every
// screen.
constexpr int kStrip = 66;
} // namespace share_card_metrics

// Font sizes of the folder's views.
namespace symbol_font_metrics {
// HorizonQuotaitonHeaderView
inline constexpr int kHorizonQuotaitonHeaderViewCodeLabaelFont = 15;
// These share one namespace, so each name starts with its view's. `inline` gives the program a
// single object per constant however many files include the header.
inline constexpr int kHorizonQuotaitonHeaderViewNameLabelFont = 12;
inline constexpr int kHorizonQuotaitonHeaderViewUpViewFont = 12;
inline constexpr int kHorizonQuotaitonHeaderViewDownViewFont = 12;
// NewHorizonDetailHeaderView
inline constexpr int kNewHorizonDetailHeaderViewFont = 15;
inline constexpr int kNewHorizonDetailHeaderViewTitleLFont = 16;
inline constexpr int kNewHorizonDetailHeaderViewDescLFont = 11;
inline constexpr int kNewHorizonDetailHeaderViewCurrentPriceLFont = 16;
inline constexpr int kNewHorizonDetailHeaderViewOffsetLFont = 12;
inline constexpr int kNewHorizonDetailHeaderViewMeasureFont = 15;
// QuotationDetailEmotionView
inline constexpr int kQuotationDetailEmotionViewTitleFont = 14;
// QuotationDetailOperationView
inline constexpr int kQuotationDetailOperationViewTradeBarPendingFont = 10;
inline constexpr int kQuotationDetailOperationViewButtonFont = 16;
inline constexpr int kQuotationDetailOperationViewSpreadLFont = 11;
// QuotationDetailPagerController
inline constexpr int kQuotationDetailPagerControllerTitleLabelFont = 14;
inline constexpr int kQuotationDetailPagerControllerDescpritionLabelFont = 11;
inline constexpr int kQuotationDetailPagerControllerClosedBannerFont = 11;
// QuotationDetailPositionView
inline constexpr int kQuotationDetailPositionViewTitleLabelFont = 15;
inline constexpr int kQuotationDetailPositionViewPriceLabelFont = 14;
inline constexpr int kQuotationDetailPositionViewProfitLabelFont = 15;
inline constexpr int kQuotationDetailPositionViewValueFont = 13;
inline constexpr int kQuotationDetailPositionViewCaptionFont = 13;
inline constexpr int kQuotationDetailPositionViewTopLabelFont = 14;
inline constexpr int kQuotationDetailPositionViewTopPriceLabelFont = 14;
inline constexpr int kQuotationDetailPositionViewSegmentFont = 13;
// QuotationDetailPriceChgView
inline constexpr int kQuotationDetailPriceChgViewTitleFont = 14;
inline constexpr int kQuotationDetailPriceChgViewFigureFont = 16;
inline constexpr int kQuotationDetailPriceChgViewCaptionFont = 12;
// QuotationDetailPriceRangeView
inline constexpr int kQuotationDetailPriceRangeViewNumbersFont = 12;
inline constexpr int kQuotationDetailPriceRangeViewTitleLabelFont = 10;
inline constexpr int kQuotationDetailPriceRangeViewTitleFont = 14;
inline constexpr int kQuotationDetailPriceRangeViewCaptionFont = 13;
inline constexpr int kQuotationDetailPriceRangeViewCurrentPriceLabelFont = 13;
inline constexpr int kQuotationDetailPriceRangeViewSideFont = 12;
// QuotationDetailVipView
inline constexpr int kQuotationDetailVipViewVipButtonFont = 12;
inline constexpr int kQuotationDetailVipViewSpreadLabelFont = 13;
} // namespace symbol_font_metrics

/*
 * Holds the layout numbers, alphas and picture names that the order views share, so a row's height
 * and the places of what stands inside it can be kept in step from one place. Nothing is computed
 * here: some constants are the sum of others but are written out as plain numbers, so a change to
 * one part has to be carried into the sum by hand. Alphas and shares are fractions from 0 to 1,
 * counts and the tag base are whole numbers, and the rest are lengths or font sizes. The texts are
 * inline, which gives the whole program one object for each name however many sources include the
 * header.
 */
#pragma once

// Pictures and sizes of the order screens: the quick-trade sheet, the coupon
// order page, their rows and the order alerts. Sizes in points.

#include <QRgb>
#include <QString>

namespace order_style {

// ---- alphas ------------------------------------------------------------------------------
constexpr double kSentimentAlpha = 0.8;    // the sentiment line under a side title
// Kept well below kWaitingActionAlpha (0.5), so the button of a closed market looks more faded
// than one that is only waiting. The two states can be told apart by alpha only while these values
// differ.
constexpr double kClosedActionAlpha = 0.2; // the action button of a closed market

// ---- pictures ---------------------------------------------------------------------------
inline const QString kCloseImage = QStringLiteral("ovrin_image_close");
// A picture is found by its text alone. The compiler can't notice a name without a picture, so a
// renamed picture has to be renamed here too.
inline const QString kDepositImage = QStringLiteral("ovrin_image_deposit");
inline const QString kQuestionImage = QStringLiteral("ovrin_image_trade_question");
inline const QString kArrowImage = QStringLiteral("ovrin_image_arrow_gray");
inline const QString kProtectionTypeImage = QStringLiteral("ovrin_image_trade_protection");
inline const QString kSelectedImage = QStringLiteral("ovrin_image_selected");
inline const QString kProtectionImage = QStringLiteral("ovrin_image_protection");
inline const QString kBackImage = QStringLiteral("ovrin_image_back_space_none");
inline const QString kSuccessPicture = QStringLiteral("ovrin_image_open_position_success_image");
inline const QString kSuccessClose = QStringLiteral("ovrin_image_open_position_success_close");

// ---- lots row ------------------------------------------------------------------------------
constexpr double kRowTitleFont = 14, kOptionFont = 13, kDepositFont = 13;
constexpr double kLotTitleTop = 15, kLotTitleLeft = 20, kLotTitleHeight = 20;
constexpr double kLotStepperRight = 15, kLotStepperHeight = 22, kLotStepperWidth = 120;
constexpr double kOptionTop = 20, kOptionWidth = 50, kOptionHeight = 22, kOptionCorner = 1, kOptionBorder = 0.5;
// With the deposit line the space under the options goes from 20 to 60, so the row grows by 40.
// The line itself takes kDepositHeight, 26 of those 40, and 14 are left for the space around it.
constexpr double kOptionBottom = 20, kOptionBottomWithDeposit = 60; // the row grows by the difference
constexpr double kDepositInset = 15, kDepositHeight = 26, kDepositExtraWidth = 32, kDepositImageGap = 6;
// Four options of kOptionWidth take 4 x 50 = 200 points before any gap, which is the figure to
// check against a narrow screen when an option is added or widened.
constexpr int kOptionCount = 4, kOptionTagBase = 1000;

// ---- margin row ----------------------------------------------------------------------------
constexpr double kMarginInset = 15, kMarginTop = 20, kMarginTip = 16, kMarginTipGap = 2;
constexpr double kMarginFont = 16, kFreeMarginFont = 13, kFreeMarginGap = 10, kMarginBottom = 20;

// ---- pending-price row -------------------------------------------------------------------------
constexpr double kPendingRowInset = 15;

// ---- stop-loss and take-profit rows ----------------------------------------------------------
constexpr double kStopTitleTop = 20, kStopInset = 15, kStopSwitchRight = 25, kStopFieldTop = 15;
constexpr double kStopFieldHeight = 25, kStopFieldsInset = 60, kRateTop = 10, kRateHeight = 16, kRateFont = 12;
constexpr double kStopBottom = 20;
// The sum of what the switch uncovers: kStopFieldTop 15 + kStopFieldHeight 25 + kRateTop 10 +
// kRateHeight 16 = 66. Change one of the four and this must change with it, or the expanded row no
// longer fits its contents.
constexpr double kStopRowGrowth = 66; // an expanded stop row is this much taller

// ---- confirmation sheet ----------------------------------------------------------------------
constexpr double kConfirmTitleHeight = 45, kConfirmTitleFont = 16, kConfirmSummaryHeight = 35, kConfirmSummaryFont = 11;
constexpr double kConfirmRowHeight = 40, kConfirmRowFont = 12, kConfirmSwitchRight = 15;
// The button's share is a fraction and not points: 0.8 of a width of 375 is 300.
constexpr double kConfirmTableGap = 10, kConfirmButtonShare = 0.8, kConfirmButtonHeight = 40, kConfirmButtonBottom = 15;
constexpr double kConfirmCorner = 10;
// Two rows of kConfirmRowHeight come to 80 points.
constexpr int kConfirmRows = 2;

// ---- success sheet ---------------------------------------------------------------------------------
constexpr double kSuccessTitleHeight = 50, kSuccessTitleFont = 14, kSuccessRowHeight = 40, kSuccessRowFont = 12;
constexpr double kSuccessButtonHeight = 40, kSuccessButtonFont = 16, kSuccessTableGap = 5, kSuccessCorner = 6;
constexpr double kSuccessDividerHeight = 25;
// Six rows of kSuccessRowHeight come to 240 points, so each further row costs the sheet another
// 40.
constexpr int kSuccessRows = 6;

// ---- open-position success alert ------------------------------------------------------------------
constexpr double kGreetingWidth = 315, kGreetingCorner = 13, kGreetingPicture = 182, kGreetingClose = 24;
constexpr double kGreetingCloseInset = 10, kGreetingInset = 20, kGreetingTitleFont = 21, kGreetingSubtitleGap = 8;
// A button of 197 in an alert of kGreetingWidth 315 leaves 118 points, or 59 on each side when
// centred.
constexpr double kGreetingSubtitleFont = 15, kGreetingButtonWidth = 197, kGreetingButtonHeight = 44;
constexpr double kGreetingButtonGap = 25, kGreetingButtonFont = 16, kGreetingLinkGap = 12, kGreetingLinkHeight = 20;
constexpr double kGreetingLinkFont = 14, kGreetingBottom = 18;
inline const QString kGreetingTitleFontName = QStringLiteral("HarmonyOS_Sans_Bold");

// ---- coupon rows and coupon sheet ----------------------------------------------------------------
constexpr double kCouponRowHeight = 54, kCouponChosenRowHeight = 106, kCouponRowFont = 14, kCouponInset = 15;
constexpr double kCouponArrowWidth = 6, kCouponArrowHeight = 10, kCouponArrowGap = 6;
// The band is what makes a chosen coupon's row taller: kCouponRowHeight 54 + top 4 + band 26 +
// bottom 22 = 106, the value of kCouponChosenRowHeight. The four have to be changed together.
constexpr double kCouponBandTop = 4, kCouponBandHeight = 26, kCouponBandBottom = 22, kCouponTypeWidth = 100;
constexpr double kCouponBandGap = 10, kCouponBandFont = 12;
constexpr double kCouponNotUsingHeight = 64, kCouponSheetRowHeight = 80, kCouponFooter = 20;
constexpr double kCouponBoxInset = 20, kCouponBoxCorner = 5, kCouponBoxBorder = 1, kCouponCheck = 22;
constexpr double kCouponNameFont = 16, kCouponDescFont = 13, kCouponNameGap = 15, kCouponDescGap = 4;
constexpr double kCouponAmountFont = 15, kCouponAmountLargeFont = 25;
constexpr double kCouponSheetTitleFont = 18, kCouponSheetTitleLeft = 25, kCouponSheetTitleTop = 30;
constexpr double kCouponSheetClose = 15, kCouponSheetCloseTop = 24, kCouponSheetCloseRight = 20;
constexpr double kCouponSheetTableTop = 72, kCouponSheetBottom = 54, kCouponSheetCorner = 9;
// On a screen whose longer side is 850 points the limit is 680.
constexpr double kCouponSheetMaxShare = 0.8; // of the screen's longer side

// ---- quick-trade sheet --------------------------------------------------------------------------
constexpr double kSheetAboveTable = 171, kSheetBelowTable = 114; // content = table + both
// The fixed parts around the table add up to 171 + 114 = 285, so a table of 298 gives a content of
// 583, and one that has grown by kPendingRowGrowth gives 659. The share is a fraction, like the
// coupon sheet's.
constexpr double kSheetTableStart = 298, kPendingRowGrowth = 76, kSheetMaxShare = 0.8, kSheetCorner = 15;
constexpr double kSheetInset = 15, kSheetCloseSize = 15, kSheetCloseTop = 11;
constexpr double kSymbolTop = 30, kSymbolHeight = 22, kSymbolFont = 18;
constexpr double kBadgeGap = 8, kBadgeHeight = 18, kBadgeFont = 10, kBadgeCorner = 2, kBadgeInset = 8;
constexpr double kQuoteTop = 8, kQuoteHeight = 17, kQuoteFont = 13;
constexpr double kSpreadGap = 10, kSpreadHeight = 14, kSpreadFont = 11, kSpreadCorner = 1, kSpreadInset = 3;
constexpr double kMarketsHeight = 25, kMarketsExtraWidth = 42, kMarketsTop = 24, kMarketsIconGap = 4;
// Two sides that each keep 7.5 from the centre stand 15 apart, the same as kSheetInset at the
// edges.
constexpr double kSeparatorTop = 13, kSideTop = 15, kSideHeight = 52, kSideFont = 16, kSideCentreGap = 7.5;
constexpr double kSideCorner = 1, kTableTop = 15, kActionHeight = 42, kActionBottom = 10, kActionFont = 16;
constexpr double kActionCorner = 1, kWaitingActionAlpha = 0.5;

// ---- coupon order page ---------------------------------------------------------------------------
constexpr double kPageNavHeight = 68, kPageNavTop = 20, kPageBackLeft = 15, kPageBackTop = 16;
constexpr double kPageBackWidth = 9, kPageBackHeight = 15, kPageSymbolGap = 20, kPageSymbolTop = 10;
// The header's height follows from the sides in it: kPageSideTop 18 + kSideHeight 52 = 70, the
// value of kPageHeaderHeight, with nothing left below them.
constexpr double kPageHeaderHeight = 70, kPageSideTop = 18, kPageFooterHeight = 92, kPageActionTop = 10;
constexpr double kPageActionImageGap = 3;

} // namespace order_style

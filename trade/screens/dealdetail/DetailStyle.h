#pragma once

// Sizes and fonts of the detail pages (open position, pending order,
// closed deal) and of the cells they share.

#include <QString>

namespace detail_style {

// ---- pages --------------------------------------------------------------------------------
constexpr double kHeaderHeight = 70;
constexpr double kChartShare = 250.0 / 375.0;   // of the screen's shorter side
constexpr double kFootInset = 15, kFootHeight = 42, kFootBottom = 25, kFootCorner = 4, kFootFont = 16;
constexpr double kTitleFont = 16, kSubtitleFont = 12;
constexpr double kHairlineAlpha = 0.1;
constexpr double kEstimatedRow = 44;
constexpr double kCardEdge = 5, kCardStripInset = 15, kCardStripHeight = 6, kCardStripCorner = 3;

// ---- price headers ------------------------------------------------------------------------
constexpr double kBlockLeft = 15, kBlockGap = 15, kBlockRight = 10, kBlockTop = 5, kBlockBottom = 10;
constexpr double kCaptionFont = 12, kCaptionAlpha = 0.7, kValueFont = 20, kRiseFont = 10, kRiseGap = 5;

// ---- rows and profit cells ------------------------------------------------------------------
constexpr double kRowHeight = 38, kRowInset = 15, kRowFont = 14;
constexpr double kColumnCaptionFont = 14, kColumnValueFont = 16, kColumnCaptionMinScale = 0.7;
constexpr double kNameTitleFont = 16, kNameHintFont = 12, kNameGap = 4, kNameHeight = 42;
constexpr double kProfitFont = 20, kEdge = 15, kTop = 20, kColumnsInset = 10, kColumnsGap = 10, kColumnHeight = 42;
constexpr double kProtectionLineGap = 15, kProtectionTop = 24, kProtectionHeight = 54, kProtectionBottom = 15;
constexpr double kProtectionImageWidth = 88, kProtectionImageHeight = 22;
constexpr double kProtectionTitleFont = 16, kProtectionAmountFont = 18;
inline const QString kProtectionImage = QStringLiteral("ovrin_image_trade_protection");

// ---- closed-deal page ------------------------------------------------------------------------
constexpr double kBottomButtonTop = 24, kBottomButtonHeight = 42, kBottomFooterHeight = 90;
constexpr double kWarningSize = 12, kWarningDrop = 2;
inline const QString kWarningImage = QStringLiteral("ovrin_image_trade_warning");
// The platform's standard red, for a stop-out's reason.
// The page strips a shared picture is cut from: y and height in points.
struct ShareStrip {
    double y;
    double height;
};
inline constexpr ShareStrip kShareStrips[] = {{0, 45}, {90, 10}, {144, 88}, {276, 132}};
constexpr double kShareNarrower = 50, kShareCorner = 5, kShareTitleHeight = 44, kShareFooterHeight = 66;
constexpr double kShareTitleFont = 16, kShareSubtitleFont = 12;

// ---- claim alert --------------------------------------------------------------------------
constexpr double kClaimWidth = 280, kClaimInset = 15, kClaimTitleTop = 28, kClaimTitleFont = 17;
constexpr double kClaimAmountTop = 34, kClaimAmountFont = 25;
constexpr double kClaimButtonInset = 25, kClaimButtonHeight = 42, kClaimButtonTop = 48, kClaimButtonBottom = 30;

} // namespace detail_style

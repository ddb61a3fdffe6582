#pragma once

// Colours, pictures and sizes of the order screens: the quick-trade sheet, the coupon
// order page, their rows and the order alerts. Sizes in points.

#include <QRgb>
#include <QString>

namespace order_style {

// ---- colours the theme does not hold ---------------------------------------------------
constexpr QRgb kSideButtonIdle = 0xCACACA; // a side button not chosen
constexpr QRgb kSpreadBadge = 0xF2F2F2;
constexpr QRgb kOptionButton = 0xF9F9F9; // the lots quick picks, and their border
constexpr QRgb kDepositShortcut = 0xF6F6F6;
constexpr QRgb kConfirmSummary = 0xE9EEFC;
constexpr QRgb kPublishedTitle = 0x999999;
constexpr QRgb kSuccessSubtitle = 0x9B9B9B;
constexpr QRgb kDepositGradientFrom = 0x2A54FF, kDepositGradientTo = 0x2A9DFF;
constexpr QRgb kCouponBand = 0xF5F9FF;
constexpr QRgb kCouponSheetBackground = 0xF7F7F7;
constexpr double kSentimentAlpha = 0.8;    // the sentiment line under a side title
constexpr double kClosedActionAlpha = 0.2; // the action button of a closed market

// ---- pictures ---------------------------------------------------------------------------
inline const QString kCloseImage = QStringLiteral("ovrin_image_close");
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
constexpr double kOptionBottom = 20, kOptionBottomWithDeposit = 60; // the row grows by the difference
constexpr double kDepositInset = 15, kDepositHeight = 26, kDepositExtraWidth = 32, kDepositImageGap = 6;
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
constexpr double kStopRowGrowth = 66; // an expanded stop row is this much taller

} // namespace order_style

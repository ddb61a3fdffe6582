#pragma once

// Pictures and sizes of the trading inputs: the number keypad, the steppers and
// the stop fields. Sizes in points.

#include <QRgb>
#include <QString>
#include <chrono>

namespace trade_input_style {

// ---- number keypad --------------------------------------------------------------------
constexpr double kKeypadHeight = 130;         // without the bottom safe area
constexpr double kKeypadGap = 5;
constexpr double kKeypadRightShare = 0.3; // the right key area's share of the width
constexpr double kKeyFont = 18, kKeyCorner = 2;
inline const QString kKeyHideImage = QStringLiteral("rmt_keyboard_hidden");
inline const QString kKeyDeleteImage = QStringLiteral("rmt_keyboard_delete");

// ---- steppers --------------------------------------------------------------------------
constexpr std::chrono::milliseconds kRepeat{100}; // a held button steps ten times a second
constexpr double kDigitalButton = 30, kRightStyleButton = 22;
constexpr double kDigitalFieldFont = 20, kNumberFieldFont = 16, kPlaceholderFont = 18;
constexpr double kStepperGap = 5, kDigitalFieldHeight = 30;
inline const QString kNumberFontName = QStringLiteral("Roboto-Medium");
inline const QString kDigitalAddImage = QStringLiteral("deal_add_icon");
inline const QString kDigitalSubImage = QStringLiteral("deal_sub_icon");
inline const QString kRoundRectAddImage = QStringLiteral("ovrin_image_add_roundrect");
inline const QString kRoundRectSubImage = QStringLiteral("ovrin_image_sub_roundrect");
// The pending-price stepper: title, field, range line.
constexpr double kPendingInset = 15, kPendingTitleHeight = 20, kPendingFieldHeight = 25;
constexpr double kPendingRangeHeight = 18, kPendingRangeGap = 5;
constexpr double kPendingTitleFont = 16, kPendingRangeFont = 14;

// ---- stop-loss and take-profit fields ----------------------------------------------------
constexpr double kStopFieldFont = 14, kStopFieldHeight = 24, kStopTitleGap = 10, kStopLineInset = 5;
// The smallest size a long stop figure is written at, and the room the field's own margins
// take beside the text.
constexpr int kStopFieldSmallestFont = 8;
constexpr double kStopFieldTextSlack = 8;
constexpr double kPencilAreaWidth = 26, kPencilAreaHeight = 16, kPencilImage = 16, kPencilInset = 5;
inline const QString kPencilImageName = QStringLiteral("first_deposit_edit_new");
// No upper bound: the largest value the decimal helpers hold.
inline const QString kLargestDecimal = QStringLiteral("99999999999999999999999999999999999999");

} // namespace trade_input_style

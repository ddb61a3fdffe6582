#pragma once

// Arithmetic on number texts (prices, lots, rates, amounts) in exact decimal, never in
// floating point. Callers need no error checks: empty operands and operands holding
// "null" read as 0, text that is not a number and division by zero give "NaN".
//
// type: 0 add, 1 subtract, 2 multiply, 3 divide (the first operand by the second);
// any other type gives no result (a null QString).

#include "foundation/util/DecimalNumber.h"

#include <QString>
#include <QVariant>

// An operand as the helpers below read it: empty text and text holding "null" are 0,
// text that is no number is not-a-number. For callers that chain many operations on
// one value without writing each step out as text.
DecimalNumber qj_decimalOperand(QStringView text);

// The exact result as shortest text ("1.5", "6", "-0.25"). A null first operand reads
// as 0 here.
QString qj_decimalWithType(qint64 type, const QString& onePrice, const QString& twoPrice);

// The result rounded plain to `scale` fraction digits and written with exactly that many.
QString qj_decimalWithType(qint64 type, const QString& onePrice, const QString& twoPrice, qint64 scale);

// The result rounded by `mode` to `scale` fraction digits (scale is cut to 16 bits),
// written with at least one integer digit, no grouping, a "." whenever scale is not 0
// and exactly `scale` fraction digits. A null first operand gives no result.
//
// A non-empty positiveFormat is a number pattern ("+0.00", "#,##0.00", "'USD' 0.##")
// used for results of 0 or more: literal text before and after the number, "0" for a
// required digit, "#" for an optional one, "," for grouping, "." for the decimal point.
// Fraction digits beyond the pattern's are rounded by `mode`.
QString qj_decimalWithType(qint64 type, const QString& onePrice, const QString& twoPrice, qint64 scale,
                           DecimalNumber::RoundingMode mode, const QString& positiveFormat);

// The worker of the rounded forms, the receiver being the first operand.
QString p_stringByCalculationWithType(const QString& receiver, qint64 type, const QString& by, qint64 sale,
                                      DecimalNumber::RoundingMode mode, const QString& positiveFormat);

// Shortest text of the value rounded to 6 fraction digits: 0.1 -> "0.1", 2.0 -> "2",
// 1.23456789 -> "1.234568". "NaN" for infinities and NaN.
QString qj_decimalNumberWithDouble(double value);
// The same with the number's double value (an invalid variant is 0).
QString qj_decimalNumberWithNSNumber(const QVariant& number);
// The same with the double value of the number the text starts with (0 when none).
QString qj_decimalNumberString(const QString& text);

// prefix + receiver when the receiver's value is 0 or more ("+" and "1.5" give "+1.5"),
// the receiver unchanged when it is negative. A receiver that is not a number counts as
// 0. A null prefix (or receiver) gives no result.
QString qj_positiveNumberFormat(const QString& receiver, const QString& prefix);

// The number of fraction digits a plain decimal text is written with, trailing zeros
// counted ("2034.30" gives 2, "12" and "" give 0): the places a price's own figures keep.
qint64 qj_fractionDigits(const QString& text);

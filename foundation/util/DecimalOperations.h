#pragma once

// The four operations on number texts by name: what qj_decimalWithType does with its type
// 0 to 3, without the number. Same rules: empty operands and operands holding "null" read
// as 0, text that is not a number and division by zero give "NaN".
//
//   decimal::add(a, b)                      the exact result as shortest text
//   decimal::add(a, b, scale)               rounded plain to `scale` fraction digits
//   decimal::add(a, b, scale, mode, format) rounded by `mode`, with a pattern for results of 0 or more

#include "foundation/util/NSString+Decimal.h"

namespace decimal {

enum class Operation : qint64 { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

inline QString apply(Operation op, const QString& first, const QString& second) {
    return qj_decimalWithType(static_cast<qint64>(op), first, second);
}
inline QString apply(Operation op, const QString& first, const QString& second, qint64 scale) {
    return qj_decimalWithType(static_cast<qint64>(op), first, second, scale);
}
inline QString apply(Operation op, const QString& first, const QString& second, qint64 scale,
                     DecimalNumber::RoundingMode mode, const QString& positiveFormat = QString()) {
    return qj_decimalWithType(static_cast<qint64>(op), first, second, scale, mode, positiveFormat);
}

inline QString add(const QString& first, const QString& second) { return apply(Operation::Add, first, second); }
inline QString add(const QString& first, const QString& second, qint64 scale) {
    return apply(Operation::Add, first, second, scale);
}
inline QString add(const QString& first, const QString& second, qint64 scale, DecimalNumber::RoundingMode mode,
                     const QString& positiveFormat = QString()) {
    return apply(Operation::Add, first, second, scale, mode, positiveFormat);
}

inline QString subtract(const QString& first, const QString& second) { return apply(Operation::Subtract, first, second); }
inline QString subtract(const QString& first, const QString& second, qint64 scale) {
    return apply(Operation::Subtract, first, second, scale);
}
inline QString subtract(const QString& first, const QString& second, qint64 scale, DecimalNumber::RoundingMode mode,
                     const QString& positiveFormat = QString()) {
    return apply(Operation::Subtract, first, second, scale, mode, positiveFormat);
}

inline QString multiply(const QString& first, const QString& second) { return apply(Operation::Multiply, first, second); }
inline QString multiply(const QString& first, const QString& second, qint64 scale) {
    return apply(Operation::Multiply, first, second, scale);
}
inline QString multiply(const QString& first, const QString& second, qint64 scale, DecimalNumber::RoundingMode mode,
                     const QString& positiveFormat = QString()) {
    return apply(Operation::Multiply, first, second, scale, mode, positiveFormat);
}

// The first operand divided by the second.
inline QString divide(const QString& first, const QString& second) { return apply(Operation::Divide, first, second); }
inline QString divide(const QString& first, const QString& second, qint64 scale) {
    return apply(Operation::Divide, first, second, scale);
}
inline QString divide(const QString& first, const QString& second, qint64 scale, DecimalNumber::RoundingMode mode,
                     const QString& positiveFormat = QString()) {
    return apply(Operation::Divide, first, second, scale, mode, positiveFormat);
}

} // namespace decimal

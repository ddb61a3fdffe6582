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

// One operation by name, with the three forms of qj_decimalWithType.
template <Operation op>
struct Named {
    QString operator()(const QString& first, const QString& second) const { return apply(op, first, second); }
    QString operator()(const QString& first, const QString& second, qint64 scale) const {
        return apply(op, first, second, scale);
    }
    QString operator()(const QString& first, const QString& second, qint64 scale, DecimalNumber::RoundingMode mode,
                       const QString& positiveFormat = QString()) const {
        return apply(op, first, second, scale, mode, positiveFormat);
    }
};

inline constexpr Named<Operation::Add> add{};
inline constexpr Named<Operation::Subtract> subtract{};
inline constexpr Named<Operation::Multiply> multiply{};
// The first operand divided by the second.
inline constexpr Named<Operation::Divide> divide{};

} // namespace decimal

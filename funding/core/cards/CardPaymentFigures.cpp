#include "funding/core/cards/CardPaymentFigures.h"

#include "foundation/util/NSString+Decimal.h"

namespace card_figures {
namespace {
// The operation types of the decimal helpers.
constexpr qint64 kAdd = 0, kMultiply = 2;
constexpr qint64 kRawFeeScale = 4, kMoneyScale = 2;
} // namespace

Figures compute(const QString& amount, const QString& commission, const std::optional<QString>& rate, qint64 digits) {
    Figures f;
    const QString operand = amount.isNull() ? QStringLiteral("") : amount;
    f.rawFee = qj_decimalWithType(kMultiply, operand, commission, kRawFeeScale);
    f.fee = qj_decimalWithType(kMultiply, f.rawFee, QStringLiteral("0.01"), kMoneyScale);
    f.total = qj_decimalWithType(kAdd, f.fee, operand, kMoneyScale);
    f.converted = qj_decimalWithType(kMultiply, f.total, rate.value_or(QString()), rate ? digits : kMoneyScale);
    return f;
}

} // namespace card_figures

#include "funding/core/payment/DepositAmounts.h"

#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/model/DecimalCompare.h"

namespace deposit_amounts {

namespace {

// The amount as plain decimal text, with empty, absent and non-numeric texts as "0".
QString amountNumber(const QString& text) {
    const DecimalNumber value = qj_decimalOperand(text);
    return value.isNaN() ? QStringLiteral("0") : value.toString();
}

} // namespace

int compare(const QString& a, const QString& b) { return market::compareDecimals(amountNumber(a), amountNumber(b)); }

bool isPositive(const QString& value) { return compare(value, QStringLiteral("0")) > 0; }

bool withinChannelLimits(const QString& amount, const QString& limitMin, const QString& limitMax) {
    if (!isPositive(limitMax))
        return true;
    return compare(amount, limitMin) >= 0 && compare(amount, limitMax) <= 0;
}

bool withinBounds(const QString& value, const QString& minimum, const QString& maximum,
                  const std::optional<QString>& furtherMaximum) {
    if (compare(value, minimum) < 0 || compare(value, maximum) > 0)
        return false;
    return !furtherMaximum || compare(value, *furtherMaximum) <= 0;
}

Preview preview(const QString& amount, const QString& commission, const QString& rate, qint64 digits) {
    Preview out;
    // An absent amount is the empty text: 0, with a result.
    const QString amountText = amount.isNull() ? QStringLiteral("") : amount;
    const QString rawFee = decimal::multiply(amountText, commission);
    out.fee = decimal::divide(rawFee, QStringLiteral("100.0"), 2);
    out.total = decimal::add(amountText, out.fee, 2);
    out.paid = decimal::multiply(out.total, rate, digits);
    return out;
}

QString rewardOf(const QString& amount, const QString& percent) {
    const QString share = decimal::multiply(percent, QStringLiteral("0.01"));
    return decimal::multiply(amount.isNull() ? QStringLiteral("") : amount, share, 2, DecimalNumber::Plain,
                              QString());
}

} // namespace deposit_amounts

/*
 * Recomputes an account's totals in place and formats its margin level, parsing the text fields
 * into decimals and writing text back.
 */
#include "trade/core/account/OVRINTradeCapitalMath.h"

#include "market/core/util/OVRINQuotationUtilzqv.h"

#include "foundation/util/NSString+Decimal.h"

namespace trade_capital {

void applyFloatingProfit(OVRINTradeCapitalModelzqv& capital, const QList<OVRINTradePositionModelPtr>& positions) {
    DecimalNumber total;
    for (const OVRINTradePositionModelPtr& position : positions) {
        if (!position)
            continue;
        const DecimalNumber profit = qj_decimalOperand(position->profit);
        // Ordinary profits of 10 and -4 with a coupon at -3 total 6, as the coupon's loss is
        // skipped.
        if (!position->u_voucher() || (!profit.isNegative() && !profit.isZero()))
            total = total.add(profit);
    }
    // Starts from balance and credit, not the previous equity, so repeated calls don't count
    // profit twice.
    const DecimalNumber equity = qj_decimalOperand(capital.balance).add(qj_decimalOperand(capital.creadit)).add(total);
    const DecimalNumber margin = qj_decimalOperand(capital.margin);
    capital.equity = equity.toString();
    capital.freeMargin = equity.subtract(margin).toString();
    capital.floatProfitLoss = total.toString();
    // Guards the division: equity 1020 over margin 200 gives "510.00", while margin 0 gives "0",
    // which marginLevelText shows as "--".
    const bool hasMargin = !margin.isNaN() && !margin.isZero() && !margin.isNegative();
    capital.marginLevel = hasMargin ? equity.divide(margin).multiply(DecimalNumber(100)).toString(2, DecimalNumber::Plain)
                                    : QStringLiteral("0");
}

QString marginLevelText(const QString& level) {
    const DecimalNumber value = qj_decimalOperand(level);
    if (level.trimmed().isEmpty() || value.isNaN() || value.isNegative() || value.isZero())
        return QStringLiteral("--");
    return OVRINQuotationUtilzqv::ovrin_marginLevelPercentFormmate(value.toString(2, DecimalNumber::Plain));
}

} // namespace trade_capital

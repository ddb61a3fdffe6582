#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include "foundation/util/NSString+Decimal.h"
#include "platform/core/ModelJson.h"

namespace {

using Mode = DecimalNumber::RoundingMode;

DecimalNumber positionNegated(const DecimalNumber& value) { return DecimalNumber().subtract(value); }

DecimalNumber positionMagnitude(const DecimalNumber& value) {
    return value.isNegative() ? positionNegated(value) : value;
}

// True when a is above b; a not-a-number on either side is never above.
bool positionIsAbove(const DecimalNumber& a, const DecimalNumber& b) {
    const DecimalNumber difference = a.subtract(b);
    return !difference.isNaN() && !difference.isZero() && !difference.isNegative();
}

} // namespace

void OVRINTradePositionModelzqv::didReadJson(const QJsonObject&) {
    openPrice = qj_decimalNumberString(openPrice);
    currentPrice = qj_decimalNumberString(currentPrice);
    profit = qj_decimalNumberString(profit);
    u_limitLevelPrice = qj_decimalOperand(tickSize).multiply(DecimalNumber(limitLevel)).toString();
    u_mark.reset();
    if (!mark.isEmpty())
        u_mark = platform::modelFromJson<OVRINTradeMarkModel>(mark);
    calcute();
}

void OVRINTradePositionModelzqv::syncAsk(const QString& ask, const QString& bid) {
    const QString& price = isBuy() ? bid : ask;
    if (price == currentPrice)
        return;
    currentPrice = price;
    calcute();
}

void OVRINTradePositionModelzqv::ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate) {
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
    calcute();
}

void OVRINTradePositionModelzqv::calcute() {
    const DecimalNumber open = qj_decimalOperand(openPrice);
    const DecimalNumber change = qj_decimalOperand(currentPrice).subtract(open);
    u_priceChange = change.toString();
    u_priceCompareResult = change.isZero() || change.isNaN() ? 0 : change.isNegative() ? -1 : 1;
    if (!open.isZero() && !open.isNaN()) {
        const DecimalNumber ratio = change.divide(open).rounded(4, Mode::Plain);
        u_priceChangeRate = ratio.multiply(DecimalNumber(100)).toString(2, Mode::Plain) + QLatin1Char('%');
    }
    calcutePorfit();
}

void OVRINTradePositionModelzqv::calcutePorfit() {
    if (u_priceChange.isEmpty() || direction.isEmpty() || profitAskExchangeRate.isEmpty())
        return;
    const DecimalNumber change = qj_decimalOperand(u_priceChange);
    const DecimalNumber signedChange = isBuy() ? change : positionNegated(change);
    const QString& rate = signedChange.isNegative() ? profitAskExchangeRate : profitBidExchangeRate;
    const DecimalNumber gross = signedChange.multiply(qj_decimalOperand(volume))
                                    .multiply(qj_decimalOperand(contractSize))
                                    .multiply(qj_decimalOperand(rate));
    const DecimalNumber withoutStorage = gross.subtract(qj_decimalOperand(commission));
    u_profitWithOutStorage = withoutStorage.toString();
    profit = withoutStorage.add(qj_decimalOperand(storage)).toString();
}

void OVRINTradePositionModelzqv::syncPosition(const OVRINTradePositionModelzqv& other) {
    if (other.orderId != orderId)
        return;
    currentPrice = other.currentPrice;
    profit = other.profit;
    profitAskExchangeRate = other.profitAskExchangeRate;
    profitBidExchangeRate = other.profitBidExchangeRate;
    u_profitWithOutStorage = other.u_profitWithOutStorage;
    u_priceChange = other.u_priceChange;
    u_priceChangeRate = other.u_priceChangeRate;
    u_priceCompareResult = other.u_priceCompareResult;
}

bool OVRINTradePositionModelzqv::isExceedSLTP() const {
    if (tp.isEmpty() && sl.isEmpty())
        return false;
    const DecimalNumber moved = positionMagnitude(qj_decimalOperand(u_priceChange));
    const DecimalNumber current = qj_decimalOperand(currentPrice);
    if (!tp.isEmpty() && positionIsAbove(moved, positionMagnitude(current.subtract(qj_decimalOperand(tp)))))
        return true;
    if (!sl.isEmpty())
        return positionIsAbove(moved, positionMagnitude(current.subtract(qj_decimalOperand(sl))));
    return false;
}

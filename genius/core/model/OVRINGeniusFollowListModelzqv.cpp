#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"

#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

namespace {

const QString kFollowListZero = QStringLiteral("0");

// Exact decimal operations on texts (an empty operand counts as 0).
QString followListSubtract(const QString& a, const QString& b) { return decimal::subtract(a, b); }
QString followListAdd(const QString& a, const QString& b) { return decimal::add(a, b); }

} // namespace

void OVRINGeniusFollowListModelzqv::didReadJson(const QJsonObject& object) {
    openPrice = qj_decimalNumberString(openPrice);
    currentPrice = qj_decimalNumberString(isBuy() ? bidPrice : askPrice);
    profit = qj_decimalNumberString(profit);
    const QJsonValue sentRate = object.value(QStringLiteral("profitPercent"));
    if (sentRate.isUndefined() || sentRate.isNull())
        profitPercent = QString();
    else
        profitPercent = qj_decimalNumberString(profitPercent);
    calcute();
}

void OVRINGeniusFollowListModelzqv::syncAsk(const QString& ask, const QString& bid) {
    const QString& price = isBuy() ? bid : ask;
    if (price == currentPrice)
        return;
    currentPrice = price;
    calcute();
}

void OVRINGeniusFollowListModelzqv::ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate) {
    askExchangeRate = askRate;
    bidExchangeRate = bidRate;
    calcute();
}

void OVRINGeniusFollowListModelzqv::calcute() {
    u_priceChange = followListSubtract(currentPrice, openPrice);
    calcutePorfit();
}

void OVRINGeniusFollowListModelzqv::calcutePorfit() {
    if (u_priceChange.isEmpty() || direction.isEmpty() || askExchangeRate.isEmpty())
        return;
    const bool buy = OVRINQuotationUtilzqv::ovrin_sideWithDirection(direction) == OrderSide::Buy;
    const QString change = buy ? u_priceChange : followListSubtract(kFollowListZero, u_priceChange);
    // A gain is converted at the bid rate, a loss at the ask rate.
    const QString& rate = OVRINQuotationUtilzqv::compare(change, kFollowListZero) < 0 ? askExchangeRate : bidExchangeRate;
    const QString gross = OVRINQuotationUtilzqv::profitWithPriceChange(change, volume(), contractSize, rate);
    profit = followListAdd(followListSubtract(gross, commission), storage);
}

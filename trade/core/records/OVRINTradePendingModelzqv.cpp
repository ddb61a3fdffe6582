#include "trade/core/records/OVRINTradePendingModelzqv.h"

#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

void OVRINTradePendingModelzqv::didReadJson(const QJsonObject&) {
    currentPrice = qj_decimalNumberString(currentPrice);
    u_limitLevelPrice = qj_decimalOperand(tickSize).multiply(DecimalNumber(limitLevel)).toString();
    u_RiseType = qint64(RiseType::Unchanged);
}

void OVRINTradePendingModelzqv::syncAsk(const QString& ask, const QString& bid) {
    const QString& price = isBuy() ? ask : bid;
    if (price == currentPrice)
        return;
    switch (OVRINQuotationUtilzqv::compare(price, currentPrice)) {
    case 1: u_RiseType = qint64(RiseType::Rose); break;
    case -1: u_RiseType = qint64(RiseType::Fell); break;
    default: u_RiseType = qint64(RiseType::Unchanged); break;
    }
    currentPrice = price;
}

void OVRINTradePendingModelzqv::ovrin_syncProfitRateWithAskRate(const QString& askRate, const QString& bidRate) {
    profitAskExchangeRate = askRate;
    profitBidExchangeRate = bidRate;
}

#include "market/screens/symbol/SymbolPriceChange.h"

#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

namespace {

QString withPlusSign(const QString& number) {
    return OVRINQuotationUtilzqv::compare(number, QStringLiteral("0")) > 0 ? QStringLiteral("+") + number : number;
}

} // namespace

SymbolPriceChange SymbolPriceChange::of(const QString& bid, const QString& previousClose, bool hasDay) {
    SymbolPriceChange figures;
    if (!hasDay)
        return figures;
    const int order = OVRINQuotationUtilzqv::compare(previousClose, bid);
    figures.rise = order < 0 ? 1 : order > 0 ? 2 : 0;
    figures.change = withPlusSign(decimal::subtract(bid, previousClose));
    figures.percent = withPlusSign(percentOf(bid, previousClose));
    return figures;
}

QString SymbolPriceChange::percentOf(const QString& bid, const QString& previousClose) {
    if (previousClose.isEmpty() || OVRINQuotationUtilzqv::compare(previousClose, QStringLiteral("0")) == 0)
        return QStringLiteral("0");
    const QString change = decimal::subtract(bid, previousClose);
    const QString ratio = decimal::divide(change, previousClose, 4, DecimalNumber::Up, QString());
    return decimal::multiply(ratio, QStringLiteral("100"));
}

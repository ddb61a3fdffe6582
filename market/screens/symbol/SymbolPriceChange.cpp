/*
 * Works out the figures on decimal strings through the decimal helpers, so no binary
 * floating-point error reaches the shown price.
 */
#include "market/screens/symbol/SymbolPriceChange.h"

#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"

#include <algorithm>

namespace {

QString withPlusSign(const QString& number) {
    // Negative numbers already carry their minus and zero stays bare, so only positive ones gain a
    // sign.
    return OVRINQuotationUtilzqv::compare(number, QStringLiteral("0")) > 0 ? QStringLiteral("+") + number : number;
}

} // namespace

SymbolPriceChange SymbolPriceChange::of(const QString& bid, const QString& previousClose, bool hasDay, qint64 priceScale) {
    SymbolPriceChange figures;
    if (!hasDay)
        return figures;
    // The close is the first argument, so a negative order means the bid lies above it: a rise.
    const int order = OVRINQuotationUtilzqv::compare(previousClose, bid);
    figures.rise = order < 0 ? 1 : order > 0 ? 2 : 0;
    // Bid 2403.5 against close 2405.90 at scale 2 gives max(2, 1, 2) = 2 places, hence "-2.40".
    const qint64 places = std::max({priceScale, qj_fractionDigits(bid), qj_fractionDigits(previousClose)});
    figures.change = withPlusSign(decimal::subtract(bid, previousClose, places));
    // The percent is exact at two decimals (a ratio of four, times 100): written with both.
    figures.percent = withPlusSign(decimal::add(percentOf(bid, previousClose), QStringLiteral("0"), 2));
    return figures;
}

QString SymbolPriceChange::percentOf(const QString& bid, const QString& previousClose) {
    if (previousClose.isEmpty() || OVRINQuotationUtilzqv::compare(previousClose, QStringLiteral("0")) == 0)
        return QStringLiteral("0");
    const QString change = decimal::subtract(bid, previousClose);
    // Bid 101 over close 99 is 2 / 99 = 0.0202..., rounded up to 0.0203, so 2.03 percent.
    const QString ratio = decimal::divide(change, previousClose, 4, DecimalNumber::Up, QString());
    return decimal::multiply(ratio, QStringLiteral("100"));
}

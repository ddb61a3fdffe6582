#include "sandbox/desks/trade/BrokerTerms.h"

#include "sandbox/desks/market/MarketSymbols.h"

#include <QDateTime>
#include <QTimeZone>

namespace sandbox::broker_terms {
namespace {

struct CategoryCharges {
    const char* category;
    const char* commission; // per lot
    const char* swapLong;   // per lot per night
    const char* swapShort;
};

const CategoryCharges& chargesOf(const QString& category) {
    static const CategoryCharges table[] = {
        {"FOREX", "7", "-6.5", "1.2"},   {"METAL", "7", "-18", "4"},     {"ENERGY", "5", "-5", "-5"},
        {"INDEX", "2", "-2.5", "-1"},    {"SHARE", "1", "-1.2", "-0.8"}, {"CRYPTO", "10", "-25", "-25"},
    };
    for (const CategoryCharges& charges : table)
        if (category == QLatin1String(charges.category))
            return charges;
    static const CategoryCharges none{"", "0", "0", "0"};
    return none;
}

} // namespace

const QList<int>& leverageOptions() {
    static const QList<int> options{10, 20, 50, 100};
    return options;
}

ExactDecimal commissionPerLot(const MarketSymbol& symbol) { return ExactDecimal::of(chargesOf(symbol.category).commission); }

ExactDecimal swapPerLot(const MarketSymbol& symbol, bool buy) {
    const CategoryCharges& charges = chargesOf(symbol.category);
    return ExactDecimal::of(buy ? charges.swapLong : charges.swapShort);
}

int rolloverNights(const MarketSymbol& symbol, qint64 rolloverMs) {
    if (symbol.hours == TradingHours::Always)
        return 1;
    const int weekday = QDateTime::fromMSecsSinceEpoch(rolloverMs, QTimeZone::utc()).date().dayOfWeek();
    if (weekday == Qt::Saturday || weekday == Qt::Sunday)
        return 0;
    return weekday == Qt::Wednesday ? 3 : 1;
}

} // namespace sandbox::broker_terms

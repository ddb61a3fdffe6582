#include "sandbox/market/MarketSymbols.h"

namespace sandbox {

const QList<MarketSymbol>& marketSymbols() {
    // code, category, description, digits, start bid, spread, volatility (points)
    static const QList<MarketSymbol> symbols{
        {QStringLiteral("EURUSD"), QStringLiteral("FOREX"), QStringLiteral("Euro vs US Dollar"), 5, 108520, 12, 4},
        {QStringLiteral("GBPUSD"), QStringLiteral("FOREX"), QStringLiteral("British Pound vs US Dollar"), 5, 126750, 15, 5},
        {QStringLiteral("USDJPY"), QStringLiteral("FOREX"), QStringLiteral("US Dollar vs Japanese Yen"), 3, 151420, 14, 4},
        {QStringLiteral("AUDUSD"), QStringLiteral("FOREX"), QStringLiteral("Australian Dollar vs US Dollar"), 5, 65830, 14, 4},
        {QStringLiteral("USDCAD"), QStringLiteral("FOREX"), QStringLiteral("US Dollar vs Canadian Dollar"), 5, 136210, 18, 4},
        {QStringLiteral("USDCHF"), QStringLiteral("FOREX"), QStringLiteral("US Dollar vs Swiss Franc"), 5, 88340, 16, 4},
        {QStringLiteral("NZDUSD"), QStringLiteral("FOREX"), QStringLiteral("New Zealand Dollar vs US Dollar"), 5, 60120, 20, 4},
        {QStringLiteral("EURJPY"), QStringLiteral("FOREX"), QStringLiteral("Euro vs Japanese Yen"), 3, 164310, 20, 5},
        {QStringLiteral("XAUUSD"), QStringLiteral("METAL"), QStringLiteral("Gold vs US Dollar"), 2, 203540, 30, 25},
        {QStringLiteral("XAGUSD"), QStringLiteral("METAL"), QStringLiteral("Silver vs US Dollar"), 3, 22850, 25, 6},
        {QStringLiteral("USOIL"), QStringLiteral("ENERGY"), QStringLiteral("WTI Crude Oil"), 2, 7845, 4, 2},
        {QStringLiteral("UKOIL"), QStringLiteral("ENERGY"), QStringLiteral("Brent Crude Oil"), 2, 8210, 4, 2},
        {QStringLiteral("US30"), QStringLiteral("INDEX"), QStringLiteral("Dow Jones Industrial Average"), 1, 386500, 20, 12},
        {QStringLiteral("NAS100"), QStringLiteral("INDEX"), QStringLiteral("Nasdaq 100"), 1, 178500, 15, 10},
        {QStringLiteral("SPX500"), QStringLiteral("INDEX"), QStringLiteral("S&P 500"), 1, 49800, 5, 3},
        {QStringLiteral("GER40"), QStringLiteral("INDEX"), QStringLiteral("Germany 40"), 1, 169200, 12, 8},
        {QStringLiteral("AAPL"), QStringLiteral("SHARE"), QStringLiteral("Apple Inc."), 2, 18950, 4, 5},
        {QStringLiteral("TSLA"), QStringLiteral("SHARE"), QStringLiteral("Tesla Inc."), 2, 24530, 6, 10},
        {QStringLiteral("AMZN"), QStringLiteral("SHARE"), QStringLiteral("Amazon.com Inc."), 2, 15520, 4, 6},
        {QStringLiteral("NVDA"), QStringLiteral("SHARE"), QStringLiteral("NVIDIA Corporation"), 2, 61530, 8, 15},
        {QStringLiteral("MSFT"), QStringLiteral("SHARE"), QStringLiteral("Microsoft Corporation"), 2, 40480, 5, 6},
        {QStringLiteral("BTCUSD"), QStringLiteral("CRYPTO"), QStringLiteral("Bitcoin vs US Dollar"), 2, 4325000, 2500, 1500},
        {QStringLiteral("ETHUSD"), QStringLiteral("CRYPTO"), QStringLiteral("Ethereum vs US Dollar"), 2, 231050, 150, 120},
    };
    return symbols;
}

const QList<RateSource>& rateSources() {
    static const QList<RateSource> sources{
        {QStringLiteral("USD"), QString(), false},
        {QStringLiteral("EUR"), QStringLiteral("EURUSD"), false},
        {QStringLiteral("GBP"), QStringLiteral("GBPUSD"), false},
        {QStringLiteral("AUD"), QStringLiteral("AUDUSD"), false},
        {QStringLiteral("NZD"), QStringLiteral("NZDUSD"), false},
        {QStringLiteral("JPY"), QStringLiteral("USDJPY"), true},
        {QStringLiteral("CAD"), QStringLiteral("USDCAD"), true},
        {QStringLiteral("CHF"), QStringLiteral("USDCHF"), true},
    };
    return sources;
}

QString pointsToText(qint64 points, int digits) {
    const bool negative = points < 0;
    QString text = QString::number(negative ? -points : points);
    if (digits > 0) {
        if (text.size() <= digits)
            text = QString(digits + 1 - text.size(), u'0') + text;
        text.insert(text.size() - digits, u'.');
    }
    return negative ? u'-' + text : text;
}

} // namespace sandbox

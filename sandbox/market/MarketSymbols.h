#pragma once

#include <QList>
#include <QString>

namespace sandbox {

// One tradable symbol of the simulated market. Prices are held in points: whole units of
// the symbol's last digit (EURUSD 1.08520 with 5 digits is 108520 points).
struct MarketSymbol {
    QString code;
    QString category; // "FOREX", "METAL", "ENERGY", "INDEX", "SHARE", "CRYPTO"
    QString description;
    int digits;
    qint64 startBid;   // points
    qint64 spread;     // points
    qint64 volatility; // typical move per tick, points
};

// The exchange rate of a currency to the account currency (USD), taken from a symbol:
// EUR from EURUSD, JPY from 1 / USDJPY.
struct RateSource {
    QString currency;
    QString symbol; // empty for USD itself
    bool inverted;
};

const QList<MarketSymbol>& marketSymbols();
const QList<RateSource>& rateSources();

// Points as decimal text with that many fraction digits: (108520, 5) -> "1.08520".
QString pointsToText(qint64 points, int digits);

} // namespace sandbox

#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace sandbox {

// Lengths of time the market counts in, in milliseconds.
constexpr qint64 kMinuteMs = 60000;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

// When a symbol trades, in UTC; weeks start on Monday 00:00.
//   Always       every minute (crypto coins)
//   Forex        Sunday 22:00 to Friday 22:00 (currencies and metals)
//   Futures      as Forex, with a daily break from 22:00 to 23:00 (energy, US and Japanese indices)
//   Europe       Monday to Friday 07:00 to 21:00 (European indices)
//   UsStocks     Monday to Friday 13:30 to 20:00
enum class TradingHours { Always, Forex, Futures, Europe, UsStocks };

// How a symbol's margin is worked out (the texts the app reads): "FOREX" lots x contract
// size x initial margin rate / leverage, in the base currency; "CFD_LEVERAGE" the same
// times the price; "CFD" lots x contract size x initial margin rate x price.
enum class MarginType { Forex, CfdLeverage, Cfd };
QString marginTypeText(MarginType type);

// One tradable symbol of the simulated market. Prices are held in points: whole units of
// the symbol's last digit (EURUSD 1.08520 with 5 digits is 108520 points); the tick size
// is one point.
struct MarketSymbol {
    QString code;
    QString category;    // "FOREX", "METAL", "ENERGY", "INDEX", "SHARE", "CRYPTO"
    QString description;
    int digits;
    qint64 startBid;     // points
    qint64 spread;       // points, for the standard quote group
    qint64 volatility;   // typical move per tick, points
    QString profitCurrency;
    QString contractSize;
    MarginType marginType;
    int leverage;
    QString initialMarginRate;
    TradingHours hours;
    QString industry;    // stocks: the industry's code
    int limitLevel;      // least distance of stops and pending prices, in ticks
    QString minVolume;
    QString maxVolume;
    QString volumeStep;
    int volumeScale;     // fraction digits of lots

    QString tickSize() const;
};

// The leverage an account trades the symbol at: the symbol's own is the most it allows,
// an account with a lower leverage trades at its own; 0 stands for no account.
int leverageFor(const MarketSymbol& symbol, int accountLeverage);

// A market category as the category list shows it.
struct MarketCategory {
    QString code;
    QString name;
};

// A stock industry of the stock list's filter.
struct MarketIndustry {
    QString code;
    QString name;
};

// A quote group: the prices an account sees. Every group has the same bids; the ask is
// the bid plus the symbol's spread times the group's percentage (at least one point).
struct QuoteGroup {
    QString name;
    int spreadPercent;
};

// The exchange rate of a currency to the account currency (USD), taken from a symbol:
// EUR from EURUSD, JPY from 1 / USDJPY.
struct RateSource {
    QString currency;
    QString symbol; // empty for USD itself
    bool inverted;
};

const QList<MarketSymbol>& marketSymbols();
const MarketSymbol* marketSymbol(const QString& code);
const QList<MarketCategory>& marketCategories();
const QList<MarketIndustry>& marketIndustries();
const QList<RateSource>& rateSources();
// The groups published besides the prices without group ("STANDARD" for live accounts,
// "VIP" with narrower spreads, "DEMO" for demo accounts).
const QList<QuoteGroup>& quoteGroups();
// The spread percentage of a group; 100 for the empty group and groups not listed.
int spreadPercentOfGroup(const QString& group);
// The symbols watched by someone who has chosen none.
const QStringList& defaultWatchList();

// Points as decimal text with that many fraction digits: (108520, 5) -> "1.08520".
QString pointsToText(qint64 points, int digits);

// Trading hours at a moment (ms since 1970): whether the symbol trades, and when it opens
// next (the moment itself when it is open).
bool isTradingAt(TradingHours hours, qint64 ms);
qint64 nextOpenAt(TradingHours hours, qint64 ms);
// Minutes the symbol trades in the UTC day starting at `dayStartMs`.
int tradingMinutesOfDay(TradingHours hours, qint64 dayStartMs);
// The weekly windows as text, for the symbol summary ("Mon-Fri 13:30-20:00 UTC").
QString tradingHoursText(TradingHours hours);

} // namespace sandbox

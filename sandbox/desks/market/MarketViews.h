#pragma once

#include "sandbox/desks/market/MarketSimulator.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace sandbox {

// The market as the quote endpoints answer it, worked out from the simulator's current
// prices and its price history. Prices are decimal texts with the symbol's digits; times
// are ms since 1970.
class MarketViews {
public:
    // The day a symbol last traded (UTC, the day of its newest minute bar): its start,
    // open, high and low, the close before it and the ticks counted in it.
    struct TradingDay {
        qint64 start = 0;
        qint64 open = 0;
        qint64 high = 0;
        qint64 low = 0;
        std::optional<qint64> previousClose;
        qint64 ticks = 0;
    };

    explicit MarketViews(MarketSimulator& market) : m_market(market) {}

    TradingDay tradingDay(const MarketSymbol& symbol);

    // A symbol as the lists answer it: code, description, prices (ask in the quote group),
    // previous close "yc", the day's high "h" and low "l", time "t", digits, tick size,
    // whether it trades and when it opens next; stocks add their industry, volume and
    // turnover. With the minute points, "selectKlineCache" holds the day's five-minute bars.
    QJsonObject symbol(const MarketSymbol& symbol, const QString& group, bool withMinutePoints);
    QJsonArray symbols(const QStringList& codes, const QString& group, bool withMinutePoints);
    // The categories with their symbols, in catalogue order.
    QJsonArray categories(const QString& group, bool withMinutePoints);
    // Bars of a period as {o, h, l, c, f, t}, oldest first.
    QJsonArray kLine(const MarketSymbol& symbol, BarPeriod period, qint64 beforeMs, int count);
    // {minute1Count, selectKlineCacheSubList: [{c, t}]} of the symbol's trading day.
    QJsonObject timeSharing(const MarketSymbol& symbol);
    // The price ranges of the last 5 and 60 minutes and of the trading day.
    QJsonArray riseFallList(const MarketSymbol& symbol);
    // The symbol's trading terms, at the leverage an account of that leverage trades it
    // (leverageFor(); 0: the symbol's own).
    QJsonObject tradeInfo(const MarketSymbol& symbol, int accountLeverage = 0);
    // The detail bundle of the symbol page.
    QJsonObject detail(const MarketSymbol& symbol, const QString& group, int accountLeverage = 0);
    // The summary rows {key, value: [..], help, footer}.
    QJsonArray summary(const MarketSymbol& symbol);

    // The symbol's bid now, in points.
    qint64 currentBid(const MarketSymbol& symbol) const { return quoteOf(symbol).bid; }
    // The change of the trading day as a fraction (bid - previous close) / previous close;
    // 0 without a previous close.
    double dayChange(const MarketSymbol& symbol);

private:
    MarketSimulator::Quote quoteOf(const MarketSymbol& symbol) const;

    MarketSimulator& m_market;
};

} // namespace sandbox

#pragma once

#include "sandbox/desks/market/MarketSymbols.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>
#include <optional>
#include <vector>

namespace sandbox {

// The chart periods the app asks for by code.
enum class BarPeriod { Minute1, Minute5, Minute15, Minute30, Hour1, Hour4, Day, Week, Month };
std::optional<BarPeriod> barPeriodFromCode(const QString& code); // "MINUTE1" ... "MONTH"

// Where a bar of the period starts that holds the moment (ms since 1970, UTC): minute and
// hour periods on multiples of their length, the day at 00:00, the week on Monday 00:00,
// the month on its first day at 00:00.
qint64 barPeriodStart(BarPeriod period, qint64 ms);

// One bar in points; `volume` counts the ticks.
struct MarketBar {
    qint64 time = 0; // start, ms since 1970
    qint64 open = 0;
    qint64 high = 0;
    qint64 low = 0;
    qint64 close = 0;
    qint64 volume = 0;
};

// Every symbol's price history, consistent with the ticks the simulator publishes: the
// bids of live ticks are recorded into one-minute bars, and every longer period is made
// of those minutes, so a bar the app builds from the ticks it received is the bar answered
// later. Before the simulator started, the history is a seeded random walk that ends at
// the symbol's starting price: one-minute bars for the last week and hourly bars for the
// year before, longer periods made of them. With trading hours on, closed minutes and
// hours have no bars.
class MarketHistory {
public:
    static constexpr int kMinuteHistoryDays = 7;
    static constexpr int kHourHistoryDays = 365;

    MarketHistory(quint64 seed, qint64 anchorMs);

    // Starts over as the history of an earlier run: made from that seed and moment, with
    // the live minutes it recorded (oldest first, by symbol code).
    void restore(quint64 seed, qint64 anchorMs, QHash<QString, std::vector<MarketBar>> liveMinutes);
    // The newest minute of every symbol whose live bars changed since the last call (the
    // minute a bid went into), for keeping them.
    QList<QPair<QString, MarketBar>> takeChanged();

    // Trading hours shape the history made before the start (set before the first read).
    void setTradingHours(bool on) { m_tradingHours = on; }
    qint64 anchor() const { return m_anchorMs; }
    quint64 seed() const { return m_seed; }

    // A live bid at a moment.
    void record(const MarketSymbol& symbol, qint64 ms, qint64 bid);

    // Up to `count` bars of the period, oldest first: the newest ones, or with `beforeMs`
    // other than 0 those that start before it.
    QList<MarketBar> bars(const MarketSymbol& symbol, BarPeriod period, qint64 beforeMs, int count);
    // One-minute bars starting in [fromMs, toMs), oldest first.
    QList<MarketBar> minuteBars(const MarketSymbol& symbol, qint64 fromMs, qint64 toMs);
    // The newest one-minute bar.
    MarketBar lastMinute(const MarketSymbol& symbol);
    // The close of the last one-minute bar before the moment; none when there is none.
    std::optional<qint64> closeBefore(const MarketSymbol& symbol, qint64 ms);

private:
    struct Series {
        bool made = false;
        std::vector<MarketBar> hours;   // the year before the minute history
        std::vector<MarketBar> minutes; // the week before the start, then the live minutes
        qint64 liveFrom = 0;            // index of the first live minute
    };
    Series& series(const MarketSymbol& symbol);
    void make(const MarketSymbol& symbol, Series& s);
    bool trades(const MarketSymbol& symbol, qint64 ms) const;

    quint64 m_seed;
    qint64 m_anchorMs;
    bool m_tradingHours = false;
    QHash<QString, Series> m_series;
    QStringList m_changed; // codes whose newest live minute changed
};

} // namespace sandbox

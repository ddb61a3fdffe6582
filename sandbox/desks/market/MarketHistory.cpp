/*
 * Keeps, per symbol, a run of hourly bars followed by a run of minute bars, and answers every
 * chart period from these two. make() fills in the past on the first read through series(),
 * walking backwards from the starting price with a seeded generator, so the same seed, anchor and
 * trading hours give the same past. record() adds live bids after it and may run before that past
 * exists. Both runs are kept in order of start time, which the binary searches and aggregate()
 * depend on.
 */
#include "sandbox/desks/market/MarketHistory.h"

#include "sandbox/desks/market/StableHash.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <random>

namespace sandbox {
namespace {

constexpr qint64 kMondayMs = 4 * kDayMs; // 1970-01-05, the first Monday

// Rounds down for negative times too, where plain division would round towards zero: floorTo(-1,
// 60000) is -60000, not 0. The step must not be 0, so barPeriodStart() deals with months before it
// gets here.
qint64 floorTo(qint64 ms, qint64 step) {
    const qint64 q = ms / step - ((ms % step != 0) && (ms < 0));
    return q * step;
}

qint64 lengthMs(BarPeriod period) {
    switch (period) {
    case BarPeriod::Minute1: return kMinuteMs;
    case BarPeriod::Minute5: return 5 * kMinuteMs;
    case BarPeriod::Minute15: return 15 * kMinuteMs;
    case BarPeriod::Minute30: return 30 * kMinuteMs;
    case BarPeriod::Hour1: return kHourMs;
    case BarPeriod::Hour4: return 4 * kHourMs;
    case BarPeriod::Day: return kDayMs;
    case BarPeriod::Week: return 7 * kDayMs;
    case BarPeriod::Month: return 0;
    }
    return kMinuteMs;
}

// Consecutive bars that fall into one bar of the period become that bar.
template <class Bars>
std::vector<MarketBar> aggregate(const Bars& bars, BarPeriod period) {
    std::vector<MarketBar> out;
    out.reserve(bars.size());
    for (const MarketBar& bar : bars) {
        const qint64 start = barPeriodStart(period, bar.time);
        // Only the newest output bar is compared, so the input has to be in time order. The open
        // stays that of the group's first bar, and the close ends as that of its last.
        if (!out.empty() && out.back().time == start) {
            MarketBar& last = out.back();
            last.high = std::max(last.high, bar.high);
            last.low = std::min(last.low, bar.low);
            last.close = bar.close;
            last.volume += bar.volume;
        } else {
            MarketBar opened = bar;
            opened.time = start;
            out.push_back(opened);
        }
    }
    return out;
}

// A seeded walk backwards from a price: each slot's bar closes where the next one opened.
class BackwardWalk {
public:
    BackwardWalk(quint64 seed, qint64 price, qint64 anchorPrice, qint64 floor)
        : m_random(seed), m_price(price), m_anchor(anchorPrice), m_floor(floor) {}

    // The order of the random draws is part of the result: adding, removing or swapping one
    // changes the made history of a given seed.
    MarketBar bar(qint64 time, double sigma) {
        MarketBar bar;
        bar.time = time;
        bar.close = m_price;
        // A random step and a slow pull back to where the walk is anchored, so that a year
        // of history stays in a plausible range.
        const double step = m_normal(m_random) * sigma + double(m_price - m_anchor) / 400.0;
        // Above the anchor the pull makes the earlier price lower: at 10400 with an anchor of
        // 10000 it takes 400 / 400 = 1 point off per bar. The floor, at least 1, keeps opens above
        // zero.
        bar.open = std::max(m_floor, m_price - std::llround(step));
        const qint64 wick = std::llround(std::abs(m_normal(m_random)) * sigma / 2);
        bar.high = std::max(bar.open, bar.close) + wick;
        bar.low = std::max(m_floor, std::min(bar.open, bar.close) - std::llround(std::abs(m_normal(m_random)) * sigma / 2));
        bar.volume = 20 + qint64(m_random() % 180);
        m_price = bar.open;
        return bar;
    }
    qint64 price() const { return m_price; }

private:
    std::mt19937_64 m_random;
    std::normal_distribution<double> m_normal{0.0, 1.0};
    qint64 m_price;
    qint64 m_anchor;
    qint64 m_floor;
};

} // namespace

std::optional<BarPeriod> barPeriodFromCode(const QString& code) {
    static const QHash<QString, BarPeriod> codes{
        {QStringLiteral("MINUTE1"), BarPeriod::Minute1},   {QStringLiteral("MINUTE5"), BarPeriod::Minute5},
        {QStringLiteral("MINUTE15"), BarPeriod::Minute15}, {QStringLiteral("MINUTE30"), BarPeriod::Minute30},
        {QStringLiteral("MINUTE60"), BarPeriod::Hour1},    {QStringLiteral("HOUR4"), BarPeriod::Hour4},
        {QStringLiteral("DAY"), BarPeriod::Day},           {QStringLiteral("WEEK"), BarPeriod::Week},
        {QStringLiteral("MONTH"), BarPeriod::Month},
    };
    const auto it = codes.constFind(code);
    if (it == codes.cend())
        return std::nullopt;
    return *it;
}

qint64 barPeriodStart(BarPeriod period, qint64 ms) {
    // The shift makes multiples of seven days fall on Mondays. Time 0, a Thursday, becomes -4
    // days, is floored to -7 and comes back as -3 days, the Monday before.
    if (period == BarPeriod::Week)
        return floorTo(ms - kMondayMs, 7 * kDayMs) + kMondayMs;
    if (period == BarPeriod::Month) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).date();
        return QDateTime(QDate(day.year(), day.month(), 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    }
    return floorTo(ms, lengthMs(period));
}

MarketHistory::MarketHistory(quint64 seed, qint64 anchorMs) : m_seed(seed), m_anchorMs(anchorMs) {}

void MarketHistory::restore(quint64 seed, qint64 anchorMs, QHash<QString, std::vector<MarketBar>> liveMinutes) {
    m_seed = seed;
    m_anchorMs = anchorMs;
    m_series.clear();
    m_changed.clear();
    // Live minutes wait for the made history, which goes before them when first asked for.
    for (auto it = liveMinutes.begin(); it != liveMinutes.end(); ++it)
        m_series[it.key()].minutes = std::move(it.value());
}

// Hands out each listed code once, with its bar as it stands now. A further tick lists the code
// again, so the same minute can come back with newer values that supersede the earlier copy.
QList<QPair<QString, MarketBar>> MarketHistory::takeChanged() {
    QList<QPair<QString, MarketBar>> changed;
    for (const QString& code : std::as_const(m_changed)) {
        const Series& s = m_series[code];
        if (!s.minutes.empty())
            changed.append({code, s.minutes.back()});
    }
    m_changed.clear();
    return changed;
}

bool MarketHistory::trades(const MarketSymbol& symbol, qint64 ms) const {
    return !m_tradingHours || isTradingAt(symbol.hours, ms);
}

// The reference points into m_series: adding another symbol can move the entries and invalidate
// it.
MarketHistory::Series& MarketHistory::series(const MarketSymbol& symbol) {
    Series& s = m_series[symbol.code];
    if (!s.made)
        make(symbol, s);
    return s;
}

void MarketHistory::make(const MarketSymbol& symbol, Series& s) {
    s.made = true;
    const qint64 anchorMinute = floorTo(m_anchorMs, kMinuteMs);
    // Rounded down to a full hour so that the hourly bars end exactly where the minute bars begin.
    // An anchor of 10:37:20 gives minutes from 10:00 a week earlier up to 10:36.
    const qint64 minutesFrom = floorTo(anchorMinute - MarketHistory::kMinuteHistoryDays * kDayMs, kHourMs);
    const qint64 hoursFrom = minutesFrom - MarketHistory::kHourHistoryDays * kDayMs;
    const qint64 floor = std::max<qint64>(symbol.spread, 1);
    // One walk makes both runs, minutes first and then hours, so the newest hour closes where the
    // oldest minute opens.
    BackwardWalk walk(m_seed ^ stableHash(symbol.code, 7), symbol.startBid, symbol.startBid, floor);

    std::vector<MarketBar> minutes;
    const double minuteSigma = std::max<double>(1.0, double(symbol.volatility) * 6);
    for (qint64 t = anchorMinute - kMinuteMs; t >= minutesFrom; t -= kMinuteMs)
        if (trades(symbol, t))
            minutes.push_back(walk.bar(t, minuteSigma));
    std::reverse(minutes.begin(), minutes.end());

    const double hourSigma = std::max<double>(1.0, double(symbol.volatility) * 40);
    s.hours.clear();
    // The middle of the hour is tested as well, so an hour whose trading starts at half past still
    // gets its bar.
    for (qint64 t = minutesFrom - kHourMs; t >= hoursFrom; t -= kHourMs)
        if (trades(symbol, t) || trades(symbol, t + kHourMs / 2))
            s.hours.push_back(walk.bar(t, hourSigma));
    std::reverse(s.hours.begin(), s.hours.end());

    // Live minutes recorded before the history was first asked for follow the made ones.
    s.liveFrom = qint64(minutes.size());
    minutes.insert(minutes.end(), s.minutes.begin(), s.minutes.end());
    s.minutes = std::move(minutes);
}

void MarketHistory::record(const MarketSymbol& symbol, qint64 ms, qint64 bid) {
    // Looked up without series(), so a tick does not set off the making of the past; until that
    // happens liveFrom is 0 and the minutes held are all live.
    Series& s = m_series[symbol.code];
    if (!m_changed.contains(symbol.code))
        m_changed.append(symbol.code);
    const qint64 minute = floorTo(ms, kMinuteMs);
    // The size check keeps bids out of the made bars. An older minute goes into the newest bar
    // because appending it would break the time order.
    if (!s.minutes.empty() && qint64(s.minutes.size()) > s.liveFrom && s.minutes.back().time >= minute) {
        // The running minute (or, were the clock to step back, the newest one).
        MarketBar& last = s.minutes.back();
        last.high = std::max(last.high, bid);
        last.low = std::min(last.low, bid);
        last.close = bid;
        ++last.volume;
        return;
    }
    s.minutes.push_back(MarketBar{minute, bid, bid, bid, bid, 1});
}

QList<MarketBar> MarketHistory::bars(const MarketSymbol& symbol, BarPeriod period, qint64 beforeMs, int count) {
    Series& s = series(symbol);
    std::vector<MarketBar> all;
    // Relies on the order of the enumerators. Periods up to 30 minutes reach back only as far as
    // the minute bars; longer ones put the hourly bars in front.
    if (period <= BarPeriod::Minute30) {
        all = aggregate(s.minutes, period);
    } else {
        std::vector<MarketBar> hours = s.hours;
        const std::vector<MarketBar> recent = aggregate(s.minutes, BarPeriod::Hour1);
        hours.insert(hours.end(), recent.begin(), recent.end());
        all = period == BarPeriod::Hour1 ? std::move(hours) : aggregate(hours, period);
    }
    auto end = all.end();
    if (beforeMs != 0)
        end = std::lower_bound(all.begin(), all.end(), beforeMs,
                               [](const MarketBar& bar, qint64 time) { return bar.time < time; });
    // Clamped to what exists: asking for 24 bars with 10 before the limit gives 10, and a negative
    // count gives none.
    const auto begin = end - std::min<qint64>(std::max(count, 0), end - all.begin());
    return QList<MarketBar>(begin, end);
}

QList<MarketBar> MarketHistory::minuteBars(const MarketSymbol& symbol, qint64 fromMs, qint64 toMs) {
    const Series& s = series(symbol);
    const auto byTime = [](const MarketBar& bar, qint64 time) { return bar.time < time; };
    const auto begin = std::lower_bound(s.minutes.begin(), s.minutes.end(), fromMs, byTime);
    const auto end = std::lower_bound(begin, s.minutes.end(), toMs, byTime);
    return QList<MarketBar>(begin, end);
}

MarketBar MarketHistory::lastMinute(const MarketSymbol& symbol) {
    const Series& s = series(symbol);
    // Without minute bars the newest hourly bar stands in, and without either the result is a bar
    // of zeros.
    if (s.minutes.empty())
        return s.hours.empty() ? MarketBar{} : s.hours.back();
    return s.minutes.back();
}

std::optional<qint64> MarketHistory::closeBefore(const MarketSymbol& symbol, qint64 ms) {
    const Series& s = series(symbol);
    const auto byTime = [](const MarketBar& bar, qint64 time) { return bar.time < time; };
    // Goes by bar start, strictly before ms: for 00:00 this finds the 23:59 bar or the nearest
    // earlier one. The hourly bars are searched only when no minute bar starts early enough.
    auto it = std::lower_bound(s.minutes.begin(), s.minutes.end(), ms, byTime);
    if (it != s.minutes.begin())
        return std::prev(it)->close;
    auto hour = std::lower_bound(s.hours.begin(), s.hours.end(), ms, byTime);
    if (hour != s.hours.begin())
        return std::prev(hour)->close;
    return std::nullopt;
}

} // namespace sandbox

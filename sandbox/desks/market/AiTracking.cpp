/*
 * Ranks and describes symbols from the simulated market. list() gives each symbol that qualifies
 * for the type a sort key, orders them by it and turns the first kTopCount into items;
 * fluctuations() scans six hours of minute bars per symbol for outsized moves and turns those into
 * items. Both build their JSON through item(), which adds the quote, the day's figures and the
 * diagram, and then overwrite the fields that differ. Nothing is stored here between calls.
 */
#include "sandbox/desks/market/AiTracking.h"

#include "sandbox/desks/market/MarketHistory.h"
#include "sandbox/desks/market/MarketSymbols.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace sandbox {
namespace {

constexpr qint64 kTrackingFluctuationWindowMs = 6 * 60 * kMinuteMs;
constexpr int kFluctuationSpanMinutes = 5;
constexpr double kFluctuationFactor = 3.0;
constexpr qint64 kFluctuationGapMs = 30 * kMinuteMs;
constexpr int kDiagramBars = 24; // two hours of five-minute bars
constexpr int kDailyBars = 12;

QString fractionText(double value) { return QString::number(value, 'f', 6); }

} // namespace

bool AiTracking::isListType(const QString& type) {
    static const QStringList types{QStringLiteral("RISE_TOP"), QStringLiteral("FALL_TOP"), QStringLiteral("VOLUME_TOP"),
                                   QStringLiteral("CONTINUE_RISE_FALL"), QStringLiteral("RECENT_GT_HIGH"),
                                   QStringLiteral("RECENT_LT_LOW")};
    return types.contains(type);
}

// bars() leaves out a bar that starts at its limit, so now + 1 keeps one starting exactly at now.
// For an event, fluctuations() passes a past time through item(), which makes the diagram end
// there and not at the present.
QJsonArray AiTracking::diagram(const MarketSymbol& symbol, qint64 now) {
    QJsonArray points;
    for (const MarketBar& bar : m_market.history().bars(symbol, BarPeriod::Minute5, now + 1, kDiagramBars))
        points.append(QJsonObject{{QStringLiteral("o"), pointsToText(bar.open, symbol.digits)},
                                  {QStringLiteral("h"), pointsToText(bar.high, symbol.digits)},
                                  {QStringLiteral("l"), pointsToText(bar.low, symbol.digits)},
                                  {QStringLiteral("c"), pointsToText(bar.close, symbol.digits)},
                                  {QStringLiteral("t"), double(bar.time)}});
    return points;
}

// The quote and day figures are current even when time lies in the past, so a caller describing a
// past moment has to replace the prices. A missing quote or previous close becomes an empty
// string, and a change of 0 counts as UP.
QJsonObject AiTracking::item(const MarketSymbol& symbol, const QString& type, double change, qint64 time) {
    const std::optional<MarketSimulator::Quote> quote = m_market.quote(symbol.code);
    const MarketViews::TradingDay day = m_views.tradingDay(symbol);
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("%1-%2-%3").arg(type, symbol.code).arg(time)},
                       {QStringLiteral("symbol"), symbol.code},
                       {QStringLiteral("askPrice"), quote ? quote->askText() : QString()},
                       {QStringLiteral("bidPrice"), quote ? quote->bidText() : QString()},
                       {QStringLiteral("preClose"), day.previousClose ? pointsToText(*day.previousClose, symbol.digits) : QString()},
                       {QStringLiteral("direction"), change >= 0 ? QStringLiteral("UP") : QStringLiteral("DOWN")},
                       {QStringLiteral("totalVolume"), QString::number(day.ticks)},
                       {QStringLiteral("type"), type},
                       {QStringLiteral("volatilityPercent"), fractionText(change)},
                       {QStringLiteral("continueDays"), 0},
                       {QStringLiteral("sort"), 0},
                       {QStringLiteral("diagramList"), diagram(symbol, time)},
                       {QStringLiteral("createTime"), double(time)},
                       {QStringLiteral("subscribeStatus"), false}};
}

QJsonArray AiTracking::list(const QString& type, const QString& category) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // key orders the list, largest first, while change is the signed fraction shown in the item.
    // The symbol pointer refers into the marketSymbols() list, which has to outlive the ranking.
    struct Ranked {
        const MarketSymbol* symbol;
        double key;
        double change;
        int days;
    };
    QList<Ranked> ranked;
    for (const MarketSymbol& symbol : marketSymbols()) {
        if (!category.isEmpty() && symbol.category != category)
            continue;
        const double change = m_views.dayChange(symbol);
        if (type == QLatin1String("RISE_TOP") && change > 0) {
            ranked.append({&symbol, change, change, 0});
        } else if (type == QLatin1String("FALL_TOP") && change < 0) {
            // Negated so that the deepest fall gets the largest key: -0.03 sorts as 0.03, ahead of
            // -0.01.
            ranked.append({&symbol, -change, change, 0});
        } else if (type == QLatin1String("VOLUME_TOP")) {
            ranked.append({&symbol, double(m_views.tradingDay(symbol).ticks), change, 0});
        } else if (type == QLatin1String("CONTINUE_RISE_FALL")) {
            const QList<MarketBar> days = m_market.history().bars(symbol, BarPeriod::Day, now + 1, kDailyBars);
            if (days.size() < 3)
                continue;
            const qsizetype last = days.size() - 1;
            const bool rising = days.at(last).close > days.at(last - 1).close;
            int count = 0;
            // Counts back from the newest day until a close is unchanged or moved the other way.
            // Closes of 100, 98, 101, 104 hold two rises before the fall to 98 ends the run, so
            // count is 2.
            for (qsizetype i = last; i > 0; --i) {
                const qint64 move = days.at(i).close - days.at(i - 1).close;
                if (move == 0 || (move > 0) != rising)
                    break;
                ++count;
            }
            if (count < 2)
                continue;
            // The close just before the streak: in that example 98, giving a total of 6 / 98 =
            // 0.0612 and a key of 2.0612. Longer streaks come first and the total decides between
            // equal ones, as long as its size stays below 1.
            const qint64 from = days.at(last - count).close;
            const double total = from == 0 ? 0 : double(days.at(last).close - from) / double(from);
            ranked.append({&symbol, double(count) + std::abs(total), total, count});
        } else if (type == QLatin1String("RECENT_GT_HIGH") || type == QLatin1String("RECENT_LT_LOW")) {
            // The hour ends five minutes ago, so a breakout of the last few minutes is measured
            // against the range before it and not against its own highs and lows.
            const QList<MarketBar> hour = m_market.history().minuteBars(symbol, now - 65 * kMinuteMs, now - 5 * kMinuteMs);
            const std::optional<MarketSimulator::Quote> quote = m_market.quote(symbol.code);
            if (hour.isEmpty() || !quote)
                continue;
            qint64 high = hour.first().high, low = hour.first().low;
            for (const MarketBar& bar : hour)
                high = std::max(high, bar.high), low = std::min(low, bar.low);
            if (type == QLatin1String("RECENT_GT_HIGH") && quote->bid > high)
                ranked.append({&symbol, double(quote->bid - high) / double(high), change, 0});
            else if (type == QLatin1String("RECENT_LT_LOW") && quote->bid < low)
                ranked.append({&symbol, double(low - quote->bid) / double(low), change, 0});
        }
    }
    // Symbols with equal keys keep the order of marketSymbols().
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.key > b.key; });
    QJsonArray items;
    for (qsizetype i = 0; i < ranked.size() && i < kTopCount; ++i) {
        QJsonObject entry = item(*ranked.at(i).symbol, type, ranked.at(i).change, now);
        entry.insert(QStringLiteral("continueDays"), ranked.at(i).days);
        entry.insert(QStringLiteral("sort"), int(i + 1));
        items.append(entry);
    }
    return items;
}

QList<QJsonObject> AiTracking::fluctuations() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QList<QJsonObject> events;
    for (const MarketSymbol& symbol : marketSymbols()) {
        const QList<MarketBar> bars = m_market.history().minuteBars(symbol, now - kTrackingFluctuationWindowMs, now + kMinuteMs);
        if (bars.size() <= kFluctuationSpanMinutes + 1)
            continue;
        QList<double> moves;
        moves.reserve(bars.size());
        // moves[i] compares the close of bar i + 5 with that of bar i; the indexes below rely on
        // this offset.
        for (qsizetype i = kFluctuationSpanMinutes; i < bars.size(); ++i) {
            const qint64 from = bars.at(i - kFluctuationSpanMinutes).close;
            moves.append(from == 0 ? 0 : double(bars.at(i).close - from) / double(from));
        }
        double typical = 0;
        for (double move : std::as_const(moves))
            typical += std::abs(move);
        typical /= double(moves.size());
        // With a typical move of 0 the threshold would be 0 too, and unchanged bars would pass it.
        if (typical <= 0)
            continue;
        qint64 lastEvent = 0;
        for (qsizetype i = 0; i < moves.size(); ++i) {
            const MarketBar& bar = bars.at(i + kFluctuationSpanMinutes);
            // A typical move of 0.0004 puts the threshold at 0.0012. The gap counts from the last
            // accepted event, so skipped moves do not extend it.
            if (std::abs(moves.at(i)) < kFluctuationFactor * typical || bar.time - lastEvent < kFluctuationGapMs)
                continue;
            lastEvent = bar.time;
            QJsonObject event = item(symbol, QStringLiteral("MARKET_FLUCTUATION"), moves.at(i), bar.time + kMinuteMs);
            event.insert(QStringLiteral("id"), QStringLiteral("MF-%1-%2").arg(symbol.code).arg(bar.time));
            // Prices as of the event: the bar's close, the ask one spread above it, and as
            // preClose the close from which the move is measured.
            event.insert(QStringLiteral("bidPrice"), pointsToText(bar.close, symbol.digits));
            event.insert(QStringLiteral("askPrice"), pointsToText(bar.close + symbol.spread, symbol.digits));
            event.insert(QStringLiteral("preClose"),
                         pointsToText(bars.at(i).close, symbol.digits));
            events.append(event);
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("createTime")).toDouble() > b.value(QStringLiteral("createTime")).toDouble();
    });
    return events;
}

} // namespace sandbox

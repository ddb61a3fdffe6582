/*
 * Runs a random walk over the symbol table and turns each move into a quote, a bar in the history
 * and messages on the broker. A timer drives step(), while setBid() puts one price by hand; both
 * record, store, publish and then emit pricesMoved(), in that order, so listeners see prices that
 * have been handled in full. Quotes are held in whole points and become decimal text only on the
 * way out. The list of quotes is filled once in the constructor and the index points into it by
 * position, so its order must not change. A store is optional and is attached before the market
 * runs.
 */
#include "sandbox/desks/market/MarketSimulator.h"

#include <QJsonDocument>

#include "platform/core/Log.h"
#include "sandbox/transport/stomp/StompBroker.h"

#include <QDateTime>
#include <cmath>

namespace sandbox {
namespace {

// An exponent of 0 or less gives 1. The largest that fits a qint64 is 18; rates() needs 13 at most
// with the table's symbols (8 rate digits plus 5 price digits).
qint64 powerOfTen(int exponent) {
    qint64 value = 1;
    while (exponent-- > 0)
        value *= 10;
    return value;
}

// round(numerator / denominator) for positive values
qint64 divideRounded(qint64 numerator, qint64 denominator) { return (numerator + denominator / 2) / denominator; }

const QList<platform::StompHeader>& jsonHeaders() {
    static const QList<platform::StompHeader> headers{{"content-type", "application/json;charset=UTF-8"}};
    return headers;
}

} // namespace

MarketSimulator::MarketSimulator(StompBroker* broker, quint64 seed, QObject* parent)
    : QObject(parent), m_broker(broker), m_random(seed), m_history(seed, QDateTime::currentMSecsSinceEpoch()) {
    // The quotes start at the very moment the history was anchored to, not at a second reading of
    // the clock.
    const qint64 now = m_history.anchor();
    for (const MarketSymbol& symbol : marketSymbols()) {
        // Taken before the append, the size is the position the new quote is about to get.
        m_index.insert(symbol.code, m_quotes.size());
        m_quotes.append(Quote{&symbol, symbol.startBid, symbol.startBid + symbol.spread, now});
    }
    connect(&m_timer, &QTimer::timeout, this, &MarketSimulator::step);
}

// Null detaches the store and leaves prices and history alone. Otherwise an origin in the store
// decides: without one this market's own is written, with one the stored market replaces what the
// constructor made.
void MarketSimulator::attachStore(MarketHistoryStore* store) {
    m_store = store;
    if (!store)
        return;
    const std::optional<MarketHistoryStore::Origin> origin = store->origin();
    if (!origin) {
        if (!store->setOrigin({m_history.seed(), m_history.anchor()}))
            platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the market's origin could not be kept"));
        keepHistory();
        return;
    }
    QHash<QString, std::vector<MarketBar>> minutes = store->minutes();
    // Each symbol goes on from its last price.
    for (Quote& quote : m_quotes) {
        // This loop has to come before restore(), which is handed the minutes by move. A symbol
        // without stored bars keeps its starting price.
        const auto it = minutes.constFind(quote.symbol->code);
        if (it == minutes.cend() || it->empty())
            continue;
        // The same floor as in move(): the bid does not resume below the spread.
        quote.bid = qMax(it->back().close, quote.symbol->spread);
        quote.ask = quote.bid + quote.symbol->spread;
        quote.time = it->back().time;
    }
    // The stored seed goes to the history alone; m_random carries on from the constructor's seed.
    m_history.restore(origin->seed, origin->anchorMs, std::move(minutes));
}

void MarketSimulator::keepHistory() {
    if (!m_store)
        return;
    if (!m_store->save(m_history.takeChanged()))
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("the market's last minutes could not be kept"));
}

// At least 1 ms, because a QTimer with interval 0 fires on every pass of the event loop.
void MarketSimulator::start(int intervalMs) { m_timer.start(qMax(1, intervalMs)); }

void MarketSimulator::stop() { m_timer.stop(); }

// The flag lives in two places, here for isOpen() and in the history, so it must be changed
// through this method.
void MarketSimulator::setTradingHours(bool on) {
    m_tradingHours = on;
    m_history.setTradingHours(on);
}

void MarketSimulator::setOpenOverride(const QString& code, std::optional<bool> open) {
    if (open)
        m_openOverrides.insert(code, *open);
    else
        m_openOverrides.remove(code);
}

// A symbol set by hand wins over everything else: one forced shut stays shut even with trading
// hours off, and one forced open trades at the weekend.
bool MarketSimulator::isOpen(const MarketSymbol& symbol, qint64 ms) const {
    const auto forced = m_openOverrides.constFind(symbol.code);
    if (forced != m_openOverrides.cend())
        return *forced;
    return !m_tradingHours || isTradingAt(symbol.hours, ms);
}

// 0 stands for two cases, open now and closed by hand with no known opening time; isOpen() tells
// them apart.
qint64 MarketSimulator::nextOpenTime(const MarketSymbol& symbol, qint64 ms) const {
    if (isOpen(symbol, ms))
        return 0;
    // Closed by hand: it opens when it is opened again.
    if (m_openOverrides.contains(symbol.code) || !m_tradingHours)
        return 0;
    return nextOpenAt(symbol.hours, ms);
}

// Scales the spread and rounds to the nearest point. EURUSD at bid 108520 with spread 12 in a 60
// percent group: (12 * 60 + 50) / 100 = 7, so the ask is 108527. At least one point remains, so
// the ask stays above the bid.
qint64 MarketSimulator::askInGroup(const Quote& quote, const QString& group) {
    const int percent = spreadPercentOfGroup(group);
    if (percent == 100)
        return quote.ask;
    const qint64 spread = quote.ask - quote.bid;
    return quote.bid + qMax<qint64>(1, (spread * percent + 50) / 100);
}
void MarketSimulator::move(Quote& quote) {
    const MarketSymbol& symbol = *quote.symbol;
    // A random step around a slow pull back to the starting price, so that prices wander
    // but stay plausible over a long run.
    const qint64 pull = (symbol.startBid - quote.bid) / 200;
    // The pull is a whole-number division, so it is 0 until the price is 200 points away. EURUSD
    // at 109520 is 1000 above its start and gets -5, next to a random part with a deviation of 4
    // points.
    const qint64 delta = std::llround(m_normal(m_random) * double(symbol.volatility)) + pull;
    // The floor keeps the bid positive, which the 1 / price in rates() needs.
    quote.bid = qMax(quote.bid + delta, symbol.spread);
    quote.ask = quote.bid + symbol.spread;
    quote.time = QDateTime::currentMSecsSinceEpoch();
}

void MarketSimulator::step() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (Quote& quote : m_quotes) {
        // A closed symbol is skipped before it draws from m_random, so the set of open symbols
        // affects the numbers the following ones get.
        if (!isOpen(*quote.symbol, now))
            continue;
        move(quote);
        m_history.record(*quote.symbol, quote.time, quote.bid);
    }
    keepHistory();
    ++m_steps;
    publish();
    emit pricesMoved();
}

// Bids below 1 are refused since rates() divides by the bid. Trading hours are not checked: a
// closed symbol takes the price and records it, but publish() sends no tick for it.
bool MarketSimulator::setBid(const QString& code, qint64 bid) {
    const auto it = m_index.constFind(code);
    if (it == m_index.cend() || bid < 1)
        return false;
    Quote& quote = m_quotes[*it];
    quote.bid = bid;
    quote.ask = bid + quote.symbol->spread;
    quote.time = QDateTime::currentMSecsSinceEpoch();
    m_history.record(*quote.symbol, quote.time, quote.bid);
    keepHistory();
    publish();
    emit pricesMoved();
    return true;
}

// Without a connected client no body is built. Ticks of closed symbols are left out, while rates
// go out at all hours.
int MarketSimulator::publish() {
    if (m_broker->connectedCount() == 0)
        return 0;
    int sent = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const Quote& quote : std::as_const(m_quotes)) {
        if (!isOpen(*quote.symbol, now))
            continue;
        // Built once per symbol and shared by the groups at 100 percent; only a group with another
        // spread gets a body of its own.
        const QByteArray body = tickBody(quote);
        for (const QString& group : std::as_const(m_groups)) {
            const bool ownAsk = spreadPercentOfGroup(group) != 100;
            sent += m_broker->publish(tickTopic(group, *quote.symbol), ownAsk ? tickBody(quote, group) : body,
                                      jsonHeaders());
        }
    }
    for (const Rate& rate : rates()) {
        const QByteArray body = rateBody(rate);
        for (const QString& group : std::as_const(m_groups))
            sent += m_broker->publish(rateTopic(group, rate.currency), body, jsonHeaders());
    }
    return sent;
}

int MarketSimulator::publishToUser(const QString& userId, const QByteArray& body) {
    return m_broker->publish(userTopic(userId), body, jsonHeaders());
}

int MarketSimulator::publishChange(const QString& userId, const QString& type, QJsonObject fields) {
    // An empty id would otherwise send to the bare "/topic/login_" topic.
    if (userId.isEmpty())
        return 0;
    // Inserted last, so userId and type replace fields of the same name passed in.
    fields.insert(QStringLiteral("userId"), userId);
    fields.insert(QStringLiteral("type"), type);
    return publishToUser(userId, QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

int MarketSimulator::publishPublic(const QString& topic, const QJsonObject& message) {
    return m_broker->publish(topic, QJsonDocument(message).toJson(QJsonDocument::Compact), jsonHeaders());
}

std::optional<MarketSimulator::Quote> MarketSimulator::quote(const QString& code) const {
    const auto it = m_index.constFind(code);
    if (it == m_index.cend())
        return std::nullopt;
    return m_quotes.at(*it);
}

QList<MarketSimulator::Quote> MarketSimulator::quotes() const { return m_quotes; }

QList<MarketSimulator::Rate> MarketSimulator::rates() const {
    QList<Rate> out;
    for (const RateSource& source : rateSources()) {
        // No symbol marks the currency the others are measured in, with a fixed rate of 1.
        if (source.symbol.isEmpty()) {
            out.append({source.currency, QStringLiteral("1"), QStringLiteral("1")});
            continue;
        }
        const std::optional<Quote> q = quote(source.symbol);
        if (!q)
            continue;
        if (!source.inverted) {
            out.append({source.currency, q->askText(), q->bidText()});
            continue;
        }
        // 1 / price, worked in whole points so that the text carries no binary noise.
        const qint64 scale = powerOfTen(kRateDigits + q->symbol->digits);
        // Inverting swaps the sides: the lower bid gives the higher rate, so the ask comes from
        // the bid. USDJPY at bid 151420 with 3 digits: 10^11 / 151420 rounds to 660415, which is
        // "0.00660415".
        out.append({source.currency, pointsToText(divideRounded(scale, q->bid), kRateDigits),
                    pointsToText(divideRounded(scale, q->ask), kRateDigits)});
    }
    return out;
}

QByteArray MarketSimulator::tickBody(const Quote& quote, const QString& group) {
    const QString ask = group.isEmpty() ? quote.askText() : pointsToText(askInGroup(quote, group), quote.symbol->digits);
    QByteArray body;
    body.reserve(96);
    // Prices are JSON strings, so the digits, trailing zeros included, arrive just as
    // pointsToText() wrote them.
    body += "{\"s\":\"" + quote.symbol->code.toLatin1() + "\",\"t\":" + QByteArray::number(quote.time)
            + ",\"a\":\"" + ask.toLatin1() + "\",\"b\":\"" + quote.bidText().toLatin1() + "\"}";
    return body;
}

QByteArray MarketSimulator::rateBody(const Rate& rate) {
    return "{\"c\":\"" + rate.currency.toLatin1() + "\",\"a\":\"" + rate.ask.toLatin1() + "\",\"b\":\""
           + rate.bid.toLatin1() + "\"}";
}

// Ticks: "/topic/latest_quotation/<category>.<symbol>"; rates: "/topic/exchange_rate/<currency>".
// A quote group G moves them under "/topic/latest_quotation_G/..." and "/topic/exchange_rate_G/...".
QString MarketSimulator::tickTopic(const QString& group, const MarketSymbol& symbol) {
    // EURUSD in the group VIP goes to "/topic/latest_quotation_VIP/FOREX.EURUSD".
    const QString base = group.isEmpty() ? QStringLiteral("/topic/latest_quotation/")
                                         : QStringLiteral("/topic/latest_quotation_%1/").arg(group);
    return base + symbol.category + u'.' + symbol.code;
}

QString MarketSimulator::rateTopic(const QString& group, const QString& currency) {
    const QString base = group.isEmpty() ? QStringLiteral("/topic/exchange_rate/")
                                         : QStringLiteral("/topic/exchange_rate_%1/").arg(group);
    return base + currency;
}

QString MarketSimulator::userTopic(const QString& userId) { return QStringLiteral("/topic/login_") + userId; }

} // namespace sandbox

/*
 * Builds the JSON of published orders, copies and watched geniuses for one request. Both kinds of
 * order go through orderJson(), which joins the position, its closes and the current prices with
 * the publisher's figures. One price object and one cache of publishers serve the whole instance,
 * so the rows of a list agree with each other; a new request needs a new instance. feed() filters
 * and sorts finished rows, and page() cuts a piece out of such a list.
 */
#include "sandbox/desks/genius/GeniusViews.h"

#include "sandbox/desks/genius/GeniusRankings.h"

#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/user/UserStore.h"

#include <QDateTime>
#include <algorithm>

namespace sandbox {
namespace {

// Decimals of money amounts. The floating profit of an open position is written without this
// rounding.
constexpr int kMoneyDigits = 2;

// A time of 0 means the event has not happened and becomes an empty text, as lastCloseTime does
// for a position without closes.
QString geniusMsText(qint64 ms) { return ms > 0 ? QString::number(ms) : QString(); }

// What a close booked onto the balance.
ExactDecimal geniusBooked(const TradeDeal& deal) { return deal.profit + deal.storage - deal.commission; }

// Keeps the sort keys next to the finished JSON, so that they are parsed once per row and not at
// each comparison.
struct GeniusFeedRow {
    QJsonObject json;
    ExactDecimal profit;
    ExactDecimal percent;
    int people = 0;
    qint64 time = 0;
};

// Reads a decimal back from its JSON text; a text that does not parse counts as zero, so the row
// still gets a place.
ExactDecimal geniusDecimalField(const QJsonObject& json, const char* key) {
    return ExactDecimal::parse(json.value(QLatin1String(key)).toString()).value_or(ExactDecimal());
}

} // namespace

// The match is exact, so "time" in lower case falls through to Score like any unknown text.
GeniusViews::Sort GeniusViews::sortOf(const QString& condition) {
    if (condition == QLatin1String("TIME"))
        return Sort::Time;
    if (condition == QLatin1String("PROFIT"))
        return Sort::Profit;
    if (condition == QLatin1String("PEOPLE"))
        return Sort::People;
    return Sort::Score;
}

GeniusViews::GeniusViews(GeniusDesk& desk) : m_desk(desk), m_prices(desk.engine().pricesNow()) {}

// Works out a user's figures at the first call and answers later ones from the cache. The
// reference points into a QHash, where an insert may move the entries, so it must not be held
// across a call for another user. An unknown user gets empty names and is cached as well.
const GeniusViews::Publisher& GeniusViews::publisher(const QString& userId) {
    auto found = m_publishers.constFind(userId);
    if (found != m_publishers.cend())
        return *found;
    Publisher p;
    if (const std::optional<UserStore::User> user = m_desk.users().findById(userId)) {
        p.nickname = user->nickname;
        p.profilePhoto = user->profilePhoto;
    }
    p.master = m_desk.isMaster(userId);
    p.profitPercent = profitPercent(userId);
    return *m_publishers.insert(userId, p);
}

QString GeniusViews::profitPercent(const QString& userId) {
    // The week's result as the genius ranking has it.
    GeniusRankings rankings(m_desk);
    // `false` picks the week. The period is taken at the time of m_prices, not at a fresh clock
    // reading, so all publishers of a request are measured over the same week.
    return rankings.result(userId, GeniusRankings::period(false, m_prices.now())).percent.toString();
}

// Gives nullopt as soon as one part is missing, be it the position, account, symbol, open price,
// quote or currency rate, so that no half-filled row goes out.
std::optional<QJsonObject> GeniusViews::orderJson(qint64 orderId, const QString& publisherId, qint64 followOrderId) {
    TradingEngine& engine = m_desk.engine();
    TradeStore& trades = engine.store();
    const std::optional<TradeOrder> position = trades.order(orderId);
    const std::optional<TradeAccount> account = position ? trades.account(position->accountId) : std::nullopt;
    const MarketSymbol* symbol = position ? marketSymbol(position->symbol) : nullptr;
    if (!position || !account || !symbol || !position->openPrice)
        return std::nullopt;
    // The quote is asked for the group of the account that holds the position, which for a copy is
    // the copier's account.
    const std::optional<SymbolPrices> quote = m_prices.prices(*symbol, account->groupId);
    const std::optional<CurrencyRate> rate = m_prices.rate(symbol->profitCurrency);
    if (!quote || !rate)
        return std::nullopt;

    // Whatever is not Open counts as closed here.
    const bool closed = position->status != OrderStatus::Open;
    ExactDecimal closedLots;
    ExactDecimal closedProfit;
    ExactDecimal closedStorage;
    ExactDecimal closedCommission;
    qint64 lastClose = 0;
    // An open position can have closes too, when part of it was closed, so the sums are made in
    // both cases.
    for (const TradeDeal& deal : trades.dealsOfOrder(orderId)) {
        closedLots += deal.volume;
        closedProfit += geniusBooked(deal);
        closedStorage += deal.storage;
        closedCommission += deal.commission;
        lastClose = std::max(lastClose, deal.closeTime);
    }
    // The position's volume is the part still open. With 1.00 lots opened and 0.40 closed, surplus
    // is 0.60 and opened is 0.60 + 0.40 = 1.00; after the last close surplus is 0 and the closes
    // alone add up to 1.00.
    const ExactDecimal surplus = closed ? ExactDecimal() : position->volume;
    const ExactDecimal opened = surplus + closedLots;
    const std::optional<PositionValue> v = closed ? std::nullopt : engine.value(*position, *account, m_prices);
    const Publisher& who = publisher(publisherId);
    const auto price = [symbol](const ExactDecimal& value) { return value.toString(symbol->digits); };

    // openMargin is worked out for all the lots opened, not for those left. nextOpenTime goes out
    // as a number, unlike the other times; a double holds milliseconds of this size exactly.
    QJsonObject o{{QStringLiteral("followOrderId"), QString::number(followOrderId)},
                  {QStringLiteral("userId"), publisherId},
                  {QStringLiteral("nickname"), who.nickname},
                  {QStringLiteral("profilePhoto"), who.profilePhoto},
                  {QStringLiteral("master"), who.master},
                  {QStringLiteral("profitPercent"), who.profitPercent},
                  {QStringLiteral("followPeopleCount"), m_desk.store().copierCount(followOrderId)},
                  {QStringLiteral("symbol"), symbol->code},
                  {QStringLiteral("direction"), position->buy ? QStringLiteral("BUY") : QStringLiteral("SELL")},
                  {QStringLiteral("openPrice"), price(*position->openPrice)},
                  {QStringLiteral("openTime"), geniusMsText(position->openTime)},
                  {QStringLiteral("orderTime"), geniusMsText(position->placedTime)},
                  {QStringLiteral("lastCloseTime"), geniusMsText(lastClose)},
                  {QStringLiteral("openVolume"), opened.toString()},
                  {QStringLiteral("surplusVolume"), surplus.toString()},
                  {QStringLiteral("alreadyCloseAll"), closed},
                  {QStringLiteral("totalCloseProfit"), closedProfit.toString(kMoneyDigits)},
                  {QStringLiteral("totalBonusProfit"), ExactDecimal().toString(kMoneyDigits)},
                  {QStringLiteral("openMargin"), engine.marginOf(*position, opened).toString(kMoneyDigits)},
                  {QStringLiteral("profitCurrency"), symbol->profitCurrency},
                  {QStringLiteral("askExchangeRate"), rate->ask.toString()},
                  {QStringLiteral("bidExchangeRate"), rate->bid.toString()},
                  {QStringLiteral("contractSize"), symbol->contractSize},
                  {QStringLiteral("limitLevel"), symbol->limitLevel},
                  {QStringLiteral("tickSize"), symbol->tickSize()},
                  {QStringLiteral("askPrice"), price(quote->ask)},
                  {QStringLiteral("bidPrice"), price(quote->bid)},
                  {QStringLiteral("tradeOpen"), quote->open},
                  {QStringLiteral("nextOpenTime"), double(quote->nextOpenTime)}};
    // An open position shows its running figures; a closed one, or one the engine gives no value
    // for, shows the sums of its closes. There profit is already net: 10 profit, -1 storage and 2
    // commission give 7.00.
    if (v) {
        o.insert(QStringLiteral("storage"), v->storage.toString(kMoneyDigits));
        o.insert(QStringLiteral("commission"), v->commission.toString(kMoneyDigits));
        o.insert(QStringLiteral("profit"), v->profit.toString());
    } else {
        o.insert(QStringLiteral("storage"), closedStorage.toString(kMoneyDigits));
        o.insert(QStringLiteral("commission"), closedCommission.toString(kMoneyDigits));
        o.insert(QStringLiteral("profit"), closedProfit.toString(kMoneyDigits));
    }
    // Without a stop the key is left out instead of being sent as zero.
    if (position->sl)
        o.insert(QStringLiteral("sl"), price(*position->sl));
    if (position->tp)
        o.insert(QStringLiteral("tp"), price(*position->tp));
    return o;
}

std::optional<QJsonObject> GeniusViews::publishedOrder(const PublishedOrder& published) {
    return orderJson(published.orderId, published.userId, published.id);
}

// The position is the copier's, but the publisher and the follow id come from the published order,
// so nullopt also covers a copy whose published order is not found.
std::optional<QJsonObject> GeniusViews::copiedOrder(const CopyRecord& copy) {
    const std::optional<PublishedOrder> published = m_desk.store().published(copy.followOrderId);
    if (!published)
        return std::nullopt;
    return orderJson(copy.orderId, published->userId, published->id);
}

// followFlag is simply true, because the record passed in is itself the watch.
QJsonObject GeniusViews::watchedGenius(const GeniusWatch& watch) {
    const Publisher& who = publisher(watch.masterUserId);
    return QJsonObject{{QStringLiteral("masterId"), watch.masterUserId},
                       {QStringLiteral("nickname"), who.nickname},
                       {QStringLiteral("profilePhoto"), who.profilePhoto},
                       {QStringLiteral("profitPercent"), who.profitPercent},
                       {QStringLiteral("master"), who.master},
                       {QStringLiteral("followFlag"), true}};
}

// An empty category or symbol code sets no limit; when both are given, a row must match both.
QJsonArray GeniusViews::feed(const QString& category, const QString& symbolCode, Sort sort) {
    QList<GeniusFeedRow> rows;
    TradeStore& trades = m_desk.engine().store();
    for (const PublishedOrder& published : m_desk.store().publishedOrders()) {
        // Closed and filtered positions are dropped before the costlier JSON is built.
        const std::optional<TradeOrder> position = trades.order(published.orderId);
        if (!position || position->status != OrderStatus::Open)
            continue;
        const MarketSymbol* symbol = marketSymbol(position->symbol);
        if (!symbol || (!category.isEmpty() && symbol->category != category)
            || (!symbolCode.isEmpty() && symbol->code != symbolCode))
            continue;
        const std::optional<QJsonObject> json = publishedOrder(published);
        if (!json)
            continue;
        rows.append(GeniusFeedRow{*json, geniusDecimalField(*json, "profit"), geniusDecimalField(*json, "profitPercent"),
                                  json->value(QStringLiteral("followPeopleCount")).toInt(), published.publishedTime});
    }
    // Newest first among equals (the rows come newest first).
    std::stable_sort(rows.begin(), rows.end(), [sort](const GeniusFeedRow& a, const GeniusFeedRow& b) {
        // The comparisons are strict, so equal rows compare as false both ways and the stable sort
        // keeps their order. Score falls back on copiers: of two geniuses at 5.00 percent, the
        // order with 3 copiers comes before the one with 1.
        switch (sort) {
        case Sort::Time:
            return a.time > b.time;
        case Sort::Profit:
            return a.profit > b.profit;
        case Sort::People:
            return a.people > b.people;
        case Sort::Score:
            return a.percent != b.percent ? a.percent > b.percent : a.people > b.people;
        }
        return false;
    });
    QJsonArray list;
    for (const GeniusFeedRow& row : std::as_const(rows))
        list.append(row.json);
    return list;
}

QJsonObject GeniusViews::page(const QJsonArray& all, int pageNum, int pageSize) {
    QJsonArray list;
    // Pages count from 1. The cast comes before the product, which is therefore not computed in
    // int. With 25 rows and a page size of 10, page 3 starts at index 20, holds 5 rows and has no
    // next page, as 25 is not above 30.
    const qsizetype first = qsizetype(pageNum - 1) * pageSize;
    for (qsizetype i = first; i < all.size() && i < first + pageSize; ++i)
        list.append(all.at(i));
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), all.size() > first + pageSize}};
}

} // namespace sandbox

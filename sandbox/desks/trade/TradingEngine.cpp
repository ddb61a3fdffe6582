/*
 * Carries out trading on the simulated market: it checks and books orders and closes, and keeps
 * balances, margins and swaps in step with them. An opening request passes through orderGround(),
 * then the stop and margin checks, then one store transaction. Price moves enter through
 * checkOrders(), which books due rollovers and then, account by account, fills pending orders,
 * applies stops and watches the margin. A close by the user or by the broker ends in closeLots(),
 * which writes the deal, the balance, the fund flow and the order together and so must run inside
 * a transaction. The results shown to the user are published only after that transaction has
 * succeeded.
 */
#include "sandbox/desks/trade/TradingEngine.h"

#include "platform/core/Log.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/transport/http/RequestFields.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QTimeZone>
#include <algorithm>
#include <tuple>
#include <utility>

namespace sandbox {
namespace {

// Also the step from one rollover to the next in bookDueRollovers(). That works because the times
// are UTC, which has no daylight-saving shift to make a day longer or shorter.
constexpr qint64 kTradeDayMs = 24LL * 3600 * 1000;
// The store keeps the time of the last rollover booked under this key, as milliseconds written in
// decimal. A value that is no number reads as 0, which bookDueRollovers() takes for a first start.
const QString kTradeLastRolloverKey = QStringLiteral("lastRollover");

// Where a tap on a trade result leads.
const QString kTradeHistoryLink = QStringLiteral("ovrin://qvx/app/main?tab=trade&type=history");
const QString kTradePositionsLink = QStringLiteral("ovrin://qvx/app/main?tab=trade&type=hold");
const QString kTradePendingLink = QStringLiteral("ovrin://qvx/app/main?tab=trade&type=pending");
const QString kTradeDepositLink = QStringLiteral("ovrin://qvx/account/recharge");
// Why an account that owes opens nothing.
const QString kTradeOwingText = QStringLiteral("Your balance is below zero: deposit before you open a position");

qint64 tradeNowMs() { return QDateTime::currentMSecsSinceEpoch(); }

TradeRefusal tradeRefusal(int code, const QString& message) { return TradeRefusal{code, message}; }

// The symbol's figures are held as text and read at each use. Text that does not parse counts as
// zero here; it raises no refusal of its own.
ExactDecimal tradeSymbolValue(const QString& text) { return ExactDecimal::parse(text).value_or(ExactDecimal()); }

// One unit in the last decimal the symbol is quoted with: 0.00001 for 5 digits, 0.01 for 2. Stops
// and pending prices must be whole multiples of it.
ExactDecimal tradeTickSize(const MarketSymbol& symbol) { return ExactDecimal::fromUnits(1, symbol.digits); }

// The least distance of a stop or a pending price from its reference.
ExactDecimal tradeStopDistance(const MarketSymbol& symbol) { return ExactDecimal::fromUnits(symbol.limitLevel, symbol.digits); }

QString tradePriceText(const MarketSymbol& symbol, const ExactDecimal& price) { return price.toString(symbol.digits); }

QString tradeSideWord(bool buy) { return buy ? QStringLiteral("Buy") : QStringLiteral("Sell"); }

// The market price a position of the side closes at.
QString tradeClosingWord(bool buy) { return buy ? QStringLiteral("bid") : QStringLiteral("ask"); }

// Fixed to UTC and labelled so, whatever time zone the server runs in.
QString tradeTimeText(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
}

// The opening time is named only when it is known; a nextOpenTime of zero or less leaves it out of
// the text. The code is the same either way, so callers can tell a closed market without reading
// the message.
TradeRefusal tradeClosedRefusal(const MarketSymbol& symbol, const SymbolPrices& prices) {
    if (prices.nextOpenTime > 0)
        return tradeRefusal(broker_terms::kMarketClosed, QStringLiteral("The market of %1 is closed; it opens at %2")
                                               .arg(symbol.code, tradeTimeText(prices.nextOpenTime)));
    return tradeRefusal(broker_terms::kMarketClosed, QStringLiteral("The market of %1 is closed").arg(symbol.code));
}

// Takes the parsed lots as an optional, so that text which is no number gets the same refusal as a
// number out of range. Steps are counted from zero, not from the least volume: with limits 0.01 to
// 50 and a step of 0.01, 0.02 passes and 0.015 is refused.
std::optional<TradeRefusal> tradeVolumeRefusal(const MarketSymbol& symbol, const std::optional<ExactDecimal>& lots) {
    const ExactDecimal least = tradeSymbolValue(symbol.minVolume);
    const ExactDecimal most = tradeSymbolValue(symbol.maxVolume);
    const ExactDecimal step = tradeSymbolValue(symbol.volumeStep);
    if (lots && *lots >= least && *lots <= most && lots->isMultipleOf(step))
        return std::nullopt;
    return tradeRefusal(broker_terms::kInvalidVolume, QStringLiteral("Lots of %1 must be from %2 to %3 in steps of %4")
                                            .arg(symbol.code, symbol.minVolume, symbol.maxVolume, symbol.volumeStep));
}

// A stop as sent: empty or "0" is none; anything else must be a positive price.
struct TradeStopText {
    // False only for text that cannot be a stop. True with no price means that no stop is wanted,
    // so both members have to be read.
    bool valid = true;
    std::optional<ExactDecimal> price;
};

// "0" and "0.00" mean no stop, while a negative number is an error, which is why the sign is
// tested before zero. The symbol is not known here, so whether the price lies on a tick is left to
// stopsRefusal().
TradeStopText tradeReadStop(const QString& text) {
    if (text.isEmpty())
        return {};
    const std::optional<ExactDecimal> price = ExactDecimal::parse(text);
    if (!price || price->sign() < 0)
        return {false, std::nullopt};
    if (price->isZero())
        return {};
    return {true, price};
}

// Both stops as sent, or the refusal when one is not a price.
TradeOutcome<std::pair<std::optional<ExactDecimal>, std::optional<ExactDecimal>>> tradeReadStops(const QString& sl,
                                                                                               const QString& tp) {
    const TradeStopText readSl = tradeReadStop(sl);
    const TradeStopText readTp = tradeReadStop(tp);
    // One unreadable text refuses the pair, so a request never goes on with just one of its two
    // stops.
    if (!readSl.valid || !readTp.valid)
        return tradeRefusal(broker_terms::kInvalidStops, QStringLiteral("The stop loss and take profit must be prices"));
    return std::pair{readSl.price, readTp.price};
}

// A price on the symbol's ticks, above zero.
std::optional<ExactDecimal> tradeReadPrice(const MarketSymbol& symbol, const QString& text) {
    const std::optional<ExactDecimal> price = ExactDecimal::parse(text);
    // A price between two ticks is refused rather than rounded: with 5 digits 1.10000 passes and
    // 1.100005 does not. Zero is refused as well, unlike in tradeReadStop(), where it means none.
    if (!price || price->sign() <= 0 || !price->isMultipleOf(tradeTickSize(symbol)))
        return std::nullopt;
    return price;
}

// The result shown is the change of the balance, passed in apart from the deal. It can differ from
// the deal's profit by the commission, the swap, a loss paid by a coupon, or a negative balance
// written off in the same transaction.
QString tradeResultContent(const MarketSymbol& symbol, const TradeDeal& deal, const ExactDecimal& booked) {
    return QStringLiteral("%1 %2 %3 lots closed at %4, result %5 USD")
        .arg(symbol.code, tradeSideWord(deal.buy), deal.volume.toString(), tradePriceText(symbol, deal.closePrice),
             booked.toString(2));
}

} // namespace

// Ties the engine to both of its sources. Price moves drive checkOrders(), and the store's notices
// become messages to the user, so the methods below need not announce each stored change
// themselves; they publish only the texts meant for reading.
TradingEngine::TradingEngine(TradeStore& store, MarketSimulator& market, QObject* parent)
    : QObject(parent), m_store(store), m_market(market) {
    connect(&market, &MarketSimulator::pricesMoved, this, &TradingEngine::checkOrders);
    // Every change of a user's trading objects, whatever made it, goes to the user's topic.
    m_store.setNotices(TradeStore::Notices{
        .accountChanged = [this](qint64 accountId) { publishOfAccount(accountId, QStringLiteral("ACCOUNT"), {}); },
        .fundsMoved = [this](qint64 accountId) { publishOfAccount(accountId, QStringLiteral("FUNDS"), {}); },
        .orderChanged =
            [this](qint64 accountId, qint64 orderId) {
                publishOfAccount(accountId, QStringLiteral("ORDER"), {{QStringLiteral("orderId"), orderId}});
            },
        .identityChanged =
            [this](const QString& userId) {
                // The status is read from the store when the notice comes, so the message carries
                // what is stored and not what a caller meant to store.
                publishChange(userId, QStringLiteral("IDENTITY"),
                              {{QStringLiteral("status"), identityChecks().text(m_store.identity(userId).status)}});
            },
    });
}

// The notices hold a pointer to this engine, while the store is only referenced and may live on.
// Without clearing them, a later change in the store would call into a destroyed object.
TradingEngine::~TradingEngine() { m_store.setNotices({}); }

// The view carries the time it was made for, which now() gives back. A calculation that needs
// several prices should make one view and pass it on, so that its parts share one moment.
TradePrices TradingEngine::pricesNow() const { return TradePrices(m_market, tradeNowMs()); }

// Any status but Approved counts as under review. The identity is read from the store at each
// call, so an approval takes effect with the next request. Demo accounts do not depend on the
// identity at all.
bool TradingEngine::isUnderReview(const TradeAccount& account) {
    return account.type == AccountType::Live && m_store.identity(account.userId).status != IdentityCheck::Approved;
}

// orderGround() asks this before a new order is made. Closing a position, setting stops and
// cancelling do not, so a user can still wind down what is held on an account that may open
// nothing new.
std::optional<TradeRefusal> TradingEngine::usabilityRefusal(const TradeAccount& account, qint64 nowMs) {
    if (isUnderReview(account))
        return tradeRefusal(broker_terms::kAccountNotUsable,
                            QStringLiteral("Your live account is under review: you can trade once your identity is approved"));
    if (account.isExpired(nowMs))
        return tradeRefusal(broker_terms::kAccountNotUsable, QStringLiteral("Your demo account has expired: extend it to trade again"));
    return std::nullopt;
}

// Works from the open price, margin rate and leverage kept with the position, not from today's, so
// the margin held does not drift with the market. The lots are a separate argument because
// closeLots() needs the margin of the closed part only. Without an open price or a known symbol
// the result is zero, so an order not yet opened must be given a price first.
ExactDecimal TradingEngine::marginOf(const TradeOrder& position, const ExactDecimal& lots) const {
    const MarketSymbol* symbol = marketSymbol(position.symbol);
    if (!symbol || !position.openPrice)
        return ExactDecimal();
    return valuation::margin(symbol->marginType, lots, tradeSymbolValue(symbol->contractSize),
                             tradeSymbolValue(symbol->initialMarginRate), position.marginRate, *position.openPrice,
                             position.leverage);
}

// Values the whole remaining volume at the price it would close at now. The result is empty when
// the symbol is unknown, the order has no open price, or the price or the profit currency's rate
// is missing. A closed market is no reason for an empty result: callers that act on the price test
// prices.open themselves.
std::optional<PositionValue> TradingEngine::value(const TradeOrder& position, const TradeAccount& account,
                                                  const TradePrices& prices) const {
    const MarketSymbol* symbol = marketSymbol(position.symbol);
    if (!symbol || !position.openPrice)
        return std::nullopt;
    const std::optional<SymbolPrices> now = prices.prices(*symbol, account.groupId);
    const std::optional<CurrencyRate> rate = prices.rate(symbol->profitCurrency);
    if (!now || !rate)
        return std::nullopt;
    PositionValue v;
    v.symbol = symbol;
    v.prices = *now;
    v.currentPrice = valuation::closingPrice(position.buy, *now);
    v.profitRate = *rate;
    v.gross = valuation::grossProfit(position.buy, *position.openPrice, v.currentPrice, position.volume,
                                     tradeSymbolValue(symbol->contractSize), *rate);
    // Commission and swap are kept per lot and multiplied by the lots still held, so after a
    // partial close the remaining lots carry just their own share.
    v.commission = valuation::cents(position.commissionPerLot * position.volume);
    v.storage = valuation::cents(position.storagePerLot * position.volume);
    // The commission is a cost and is subtracted; the swap carries its own sign and is added. A
    // gross of 12.00 with a commission of 0.70 and a swap of -0.30 gives 11.00.
    v.profit = v.gross - v.commission + v.storage;
    v.margin = marginOf(position, position.volume);
    return v;
}

// Adds up the account as given and its open positions as stored, so the account passed in must be
// current. With a balance of 1000, a credit of 100, a floating result of -50 and a margin of 200,
// the equity is 1050 and the free margin 850. Nothing is kept between calls; watchMargin() relies
// on that to see the effect of each close.
AccountCapital TradingEngine::capital(const TradeAccount& account, const TradePrices& prices) {
    AccountCapital c;
    c.balance = account.balance;
    c.credit = account.credit;
    for (const TradeOrder& position : m_store.ordersOf(account.id, OrderStatus::Open)) {
        const std::optional<PositionValue> v = value(position, account, prices);
        // A position that cannot be valued now adds neither a result nor margin.
        if (!v)
            continue;
        // A coupon position holds no margin and its loss is not the account's, so only a gain
        // counts: at -20 it adds nothing, at +20 it adds 20. This matches closeLots(), which books
        // no loss for it.
        if (position.isVoucher()) {
            if (v->profit.sign() > 0)
                c.floatingProfit += v->profit;
            continue;
        }
        c.floatingProfit += v->profit;
        c.margin += v->margin;
    }
    c.equity = c.balance + c.credit + c.floatingProfit;
    c.freeMargin = c.equity - c.margin;
    c.marginLevel = valuation::marginLevel(c.equity, c.margin);
    return c;
}

// Both limits are inclusive. For a buy measured from 1.10000 with a distance of 0.00050, a stop
// loss of 1.09950 passes and 1.09960 is refused, and a take profit must be 1.10050 or more. An
// empty stop is skipped, which setStops() uses to leave an unchanged stop unchecked. When both
// stops are wrong, the stop loss is the one named.
std::optional<TradeRefusal> TradingEngine::stopsRefusal(const MarketSymbol& symbol, bool buy, StopReference kind,
                                                        const ExactDecimal& reference,
                                                        const std::optional<ExactDecimal>& sl,
                                                        const std::optional<ExactDecimal>& tp) const {
    const ExactDecimal distance = tradeStopDistance(symbol);
    const ExactDecimal below = reference - distance;
    const ExactDecimal above = reference + distance;
    for (const auto& [stop, name, lossSide] : {std::tuple{sl, QStringLiteral("stop loss"), true},
                                               std::tuple{tp, QStringLiteral("take profit"), false}}) {
        if (!stop)
            continue;
        if (!stop->isMultipleOf(tradeTickSize(symbol)))
            return tradeRefusal(broker_terms::kInvalidStops, QStringLiteral("The %1 is not a price of %2").arg(name, symbol.code));
        // A buy's stop loss and a sell's take profit lie below the reference.
        const bool mustBeBelow = buy == lossSide;
        if (mustBeBelow ? *stop <= below : *stop >= above)
            continue;
        // Measured from the market, the limit moves with every tick: the refusal names the
        // distance, which the order screens' limits keep too, rather than a price the market
        // has left by the time it is read.
        if (kind == StopReference::Market)
            return tradeRefusal(broker_terms::kInvalidStops,
                                QStringLiteral("The %1 must be at least %2 %3 the %4")
                                    .arg(name, tradePriceText(symbol, distance),
                                         mustBeBelow ? QStringLiteral("below") : QStringLiteral("above"),
                                         tradeClosingWord(buy)));
        // A pending price stands still, so here the limit itself can be named and will still hold
        // when the user corrects the order.
        return tradeRefusal(broker_terms::kInvalidStops,
                            mustBeBelow ? QStringLiteral("The %1 must be at most %2").arg(name, tradePriceText(symbol, below))
                                        : QStringLiteral("The %1 must be at least %2").arg(name, tradePriceText(symbol, above)));
    }
    return std::nullopt;
}

// The count is of what is held before the new order, so with a limit of N the order is accepted at
// N - 1 and refused at N. It goes by the symbol's category, so different symbols of one category
// share the limit. Live accounts have no such limit.
std::optional<TradeRefusal> TradingEngine::demoLimitRefusal(const TradeAccount& account, const MarketSymbol& symbol,
                                                            bool countPending) {
    if (!account.isDemo())
        return std::nullopt;
    QList<TradeOrder> held = m_store.ordersOf(account.id, OrderStatus::Open);
    // fillPending() leaves pending orders out because the order being filled is still stored as
    // pending and would count against itself.
    if (countPending)
        held += m_store.ordersOf(account.id, OrderStatus::Pending);
    // An order whose symbol is not in the symbol table has no category to compare and is not
    // counted.
    const qsizetype sameKind = std::count_if(held.cbegin(), held.cend(), [&](const TradeOrder& o) {
        const MarketSymbol* other = marketSymbol(o.symbol);
        return other && other->category == symbol.category;
    });
    if (sameKind < broker_terms::kDemoPositionsPerCategory)
        return std::nullopt;
    return tradeRefusal(broker_terms::kContractTypeLimit,
                        QStringLiteral("A demo account holds at most %1 orders of one kind of contract. Close some, or open "
                                       "a live account to trade without this limit.")
                            .arg(broker_terms::kDemoPositionsPerCategory));
}

// The part that openPosition() and placePending() share. It ends at the first refusal and writes
// nothing. On success it hands back the stored account, one view of the prices and a half-filled
// order; the caller still has to check the stops against its own reference price, check the margin
// and set the kind, status and price.
TradeOutcome<TradingEngine::OrderGround> TradingEngine::orderGround(const TradeAccount& given, const QString& symbolCode,
                                                                    const QString& volume, bool buy, const QString& sl,
                                                                    const QString& tp) {
    // The caller's copy may be older than the stored account.
    const std::optional<TradeAccount> stored = m_store.account(given.id);
    if (!stored)
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("There is no such trading account"));
    const qint64 now = tradeNowMs();
    if (const std::optional<TradeRefusal> refusal = usabilityRefusal(*stored, now))
        return *refusal;
    const MarketSymbol* symbol = marketSymbol(symbolCode);
    if (!symbol)
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("Unknown symbol"));
    const std::optional<ExactDecimal> lots = ExactDecimal::parse(volume);
    if (const std::optional<TradeRefusal> refusal = tradeVolumeRefusal(*symbol, lots))
        return *refusal;
    // This view is handed on in the ground, so the margin check that follows values the account at
    // the same moment as the quote taken here.
    const TradePrices prices(m_market, now);
    const std::optional<SymbolPrices> quote = prices.prices(*symbol, stored->groupId);
    const std::optional<CurrencyRate> marginRate = prices.rate(valuation::marginCurrency(*symbol));
    // The profit currency's rate is only tested here, not used. Without it value() could not value
    // the position once it is open.
    if (!quote || !marginRate || !prices.rate(symbol->profitCurrency))
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("%1 has no price now").arg(symbol->code));
    if (!quote->open)
        return tradeClosedRefusal(*symbol, *quote);
    const auto stops = tradeReadStops(sl, tp);
    if (!stops.ok())
        return stops.refusal();
    // Pending orders count here, since each may become a position later.
    if (const std::optional<TradeRefusal> refusal = demoLimitRefusal(*stored, *symbol, true))
        return *refusal;

    OrderGround ground{*stored, prices, *symbol, *quote, {}};
    TradeOrder& order = ground.order;
    order.accountId = stored->id;
    order.symbol = symbol->code;
    order.buy = buy;
    order.volume = *lots;
    order.sl = stops.value().first;
    order.tp = stops.value().second;
    order.placedTime = now;
    // The margin rate stays with the order and follows its side: the ask of the margin currency's
    // rate for a buy, the bid for a sell. fillPending() replaces both this rate and the leverage
    // when a pending order opens.
    order.marginRate = buy ? marginRate->ask : marginRate->bid;
    order.leverage = leverageFor(*symbol, stored->leverage);
    return ground;
}

// An account that owes is refused first, even when its credit would still leave enough free
// margin. The new order is not stored yet, so capital() does not include it and the required
// margin is compared with what is free without it. Equality passes: 200.00 free is enough for an
// order that needs 200.00.
std::optional<TradeRefusal> TradingEngine::marginRefusal(const OrderGround& ground, const ExactDecimal& openPrice) {
    if (ground.account.balance.sign() < 0)
        return tradeRefusal(broker_terms::kInsufficientMargin, kTradeOwingText);
    // marginOf() gives zero for an order without an open price, so the price is set on a copy and
    // the draft stays untouched.
    TradeOrder priced = ground.order;
    priced.openPrice = openPrice;
    const ExactDecimal required = marginOf(priced, priced.volume);
    const AccountCapital money = capital(ground.account, ground.prices);
    if (money.freeMargin >= required)
        return std::nullopt;
    return tradeRefusal(broker_terms::kInsufficientMargin,
                        QStringLiteral("Not enough free margin: the order needs %1 USD, %2 USD is free")
                            .arg(required.toString(2), money.freeMargin.toString(2)));
}

// Checks run first and write nothing; the writes then go into one transaction. The margin check
// comes after the coupon is read, because whether a coupon is used decides if margin is needed at
// all.
TradeOutcome<TradeOrder> TradingEngine::openPosition(const TradeAccount& account, const MarketOrder& request) {
    TradeOutcome<OrderGround> prepared = orderGround(account, request.symbol, request.volume, request.buy, request.sl, request.tp);
    if (!prepared.ok())
        return prepared.refusal();
    const OrderGround& ground = prepared.value();
    TradeOrder order = ground.order;
    // A position opens at one side of the quote and closes at the other, so its stops are measured
    // from the price it would close at: the bid for a buy, although it opens at the ask.
    if (const std::optional<TradeRefusal> refusal = stopsRefusal(ground.symbol, order.buy, StopReference::Market,
                                                                 valuation::closingPrice(order.buy, ground.quote), order.sl,
                                                                 order.tp))
        return *refusal;
    std::optional<TradeCoupon> coupon;
    if (!request.couponId.isEmpty()) {
        const std::optional<qint64> couponId = idNumber(request.couponId);
        coupon = couponId ? m_store.coupon(*couponId) : std::nullopt;
        // An identifier that is no number, an unknown coupon, another user's coupon and one not
        // usable now all get the same answer.
        if (!coupon || coupon->userId != ground.account.userId || !coupon->usable(ground.prices.now()))
            return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("This coupon cannot be used"));
    }
    const bool copies = !request.copyId.isEmpty();
    // The copy rules are hooks that may be unset; then a copied order passes without this check,
    // and the transaction below skips the recording too.
    if (copies && m_copyRules.check)
        if (const std::optional<TradeRefusal> refusal = m_copyRules.check(ground.account, request))
            return *refusal;
    const ExactDecimal price = valuation::openingPrice(order.buy, ground.quote);
    // A coupon position holds none of the account's margin.
    if (const std::optional<TradeRefusal> refusal = coupon ? std::nullopt : marginRefusal(ground, price))
        return *refusal;

    order.kind = OrderKind::Market;
    order.status = OrderStatus::Open;
    order.openPrice = price;
    order.openTime = order.placedTime;
    // Fixed per lot at the opening. Closes, partial ones included, charge this rate times their
    // lots, even if the terms have changed by then.
    order.commissionPerLot = broker_terms::commissionPerLot(ground.symbol);
    order.copyId = request.copyId;
    // The coupon's number and value are copied onto the order, so checkAccount() can tell when the
    // value is used up without reading the coupon again. Coupon 17 gives the voucher number VC17.
    if (coupon) {
        order.couponId = coupon->id;
        order.voucherNo = QStringLiteral("VC%1").arg(coupon->id);
        order.voucherValue = coupon->rewardMoney;
    }
    std::optional<TradeOrder> made;
    // Using up the coupon, recording the copy and binding a loss protection succeed or fail with
    // the order itself. A coupon is therefore not spent on an order that was not stored. The
    // insert must come first, since the later steps need the identifier the stored order has.
    const bool kept = m_store.transaction([&] {
        made = m_store.insertOrder(order);
        return made && (!coupon || m_store.setCouponStatus(coupon->id, CouponStatus::Used))
               && (!copies || !m_copyRules.record || m_copyRules.record(*made))
               && bindLossProtection(ground.account, *made, ground.prices.now());
    });
    if (!kept)
        return tradeRefusal(500, QStringLiteral("The order could not be stored"));
    publishResult(ground.account.userId, QStringLiteral("SUCCESS"), QStringLiteral("Position opened"),
                  QStringLiteral("%1 %2 %3 lots opened at %4")
                      .arg(ground.symbol.code, made->buy ? QStringLiteral("buy") : QStringLiteral("sell"),
                           made->volume.toString(), tradePriceText(ground.symbol, price)),
                  kTradePositionsLink);
    return *made;
}

// Differs from openPosition() in its references: the stops are measured from the pending price,
// and the margin is worked out at that price. No margin is held while the order waits;
// fillPending() checks again when it opens.
TradeOutcome<TradeOrder> TradingEngine::placePending(const TradeAccount& account, const PendingOrder& request) {
    TradeOutcome<OrderGround> prepared = orderGround(account, request.symbol, request.volume, request.buy, request.sl, request.tp);
    if (!prepared.ok())
        return prepared.refusal();
    const OrderGround& ground = prepared.value();
    const MarketSymbol& symbol = ground.symbol;
    TradeOrder order = ground.order;
    const std::optional<ExactDecimal> price = tradeReadPrice(symbol, request.pendingPrice);
    if (!price)
        return tradeRefusal(broker_terms::kInvalidPendingPrice,
                            QStringLiteral("The pending price is not a price of %1").arg(symbol.code));
    const ExactDecimal market = valuation::openingPrice(order.buy, ground.quote);
    const ExactDecimal distance = tradeStopDistance(symbol);
    // Only prices inside the band around the market are refused; its two ends are allowed. With
    // the market at 1.10000 and a distance of 0.00050, 1.09950 and 1.10050 pass while 1.10020 does
    // not.
    if (*price > market - distance && *price < market + distance)
        return tradeRefusal(broker_terms::kInvalidPendingPrice,
                            QStringLiteral("The pending price must be at most %1 or at least %2")
                                .arg(tradePriceText(symbol, market - distance), tradePriceText(symbol, market + distance)));
    if (const std::optional<TradeRefusal> refusal =
            stopsRefusal(symbol, order.buy, StopReference::PendingPrice, *price, order.sl, order.tp))
        return *refusal;
    // The margin it will hold, at its own price, must be free when it is placed.
    if (const std::optional<TradeRefusal> refusal = marginRefusal(ground, *price))
        return *refusal;

    // The request does not name the kind; it follows from the side of the market the price lies
    // on. With the market at 1.10000, a buy at 1.09000 is a limit order and a buy at 1.11000 a
    // stop order; for a sell it is the other way round. A price equal to the market, possible only
    // when the distance is zero, becomes a stop order.
    order.kind = order.buy ? (*price < market ? OrderKind::BuyLimit : OrderKind::BuyStop)
                           : (*price > market ? OrderKind::SellLimit : OrderKind::SellStop);
    order.status = OrderStatus::Pending;
    order.pendingPrice = price;
    std::optional<TradeOrder> made;
    if (!m_store.transaction([&] { return (made = m_store.insertOrder(order)).has_value(); }))
        return tradeRefusal(500, QStringLiteral("The order could not be stored"));
    return *made;
}

// Loads the position and lets closeLots() change that copy in place, which is how the last lines
// know whether anything is left open. Empty lots text closes the whole position.
TradeOutcome<TradeDeal> TradingEngine::closePosition(const TradeAccount& account, qint64 orderId, const QString& lotsText,
                                                     const QString& reason, const QString& title) {
    std::optional<TradeOrder> position = m_store.order(orderId);
    // A missing order, one of another account and one already closed get the same answer, so
    // nothing is told about orders of others.
    if (!position || position->accountId != account.id || position->status != OrderStatus::Open)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such open position"));
    const qint64 now = tradeNowMs();
    const TradePrices prices(m_market, now);
    const std::optional<PositionValue> v = value(*position, account, prices);
    if (!v)
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("%1 has no price now").arg(position->symbol));
    if (!v->prices.open)
        return tradeClosedRefusal(*v->symbol, v->prices);
    ExactDecimal lots = position->volume;
    if (!lotsText.isEmpty()) {
        const std::optional<ExactDecimal> asked = ExactDecimal::parse(lotsText);
        const ExactDecimal step = tradeSymbolValue(v->symbol->volumeStep);
        const ExactDecimal least = tradeSymbolValue(v->symbol->minVolume);
        if (!asked || asked->sign() <= 0 || *asked > position->volume || !asked->isMultipleOf(step))
            return tradeRefusal(broker_terms::kInvalidVolume, QStringLiteral("Close from %1 to %2 lots in steps of %3")
                                                    .arg(v->symbol->volumeStep, position->volume.toString(),
                                                         v->symbol->volumeStep));
        const ExactDecimal rest = position->volume - *asked;
        // The rest must be zero or at least the least volume, or it could not be held as a
        // position of its own. With 1.00 lots open and a least volume of 0.10, closing 0.90 or
        // 1.00 passes, while closing 0.95 would leave 0.05 and is refused.
        if (!rest.isZero() && rest < least)
            return tradeRefusal(broker_terms::kInvalidVolume, QStringLiteral("At least %1 lots must stay open, or close all of it")
                                                    .arg(v->symbol->minVolume));
        // closeLots() waives a loss deal by deal. Closed in parts, a coupon position could have
        // one part's loss waived and another part's gain paid.
        if (!rest.isZero() && position->isVoucher())
            return tradeRefusal(broker_terms::kInvalidVolume, QStringLiteral("A coupon position is closed as a whole"));
        lots = *asked;
    }
    std::optional<TradeDeal> deal;
    ExactDecimal booked;
    const bool stored = m_store.transaction([&] {
        // The balance booked onto is the stored one, not the caller's copy.
        std::optional<TradeAccount> holder = m_store.account(account.id);
        if (holder) {
            // Taken before the close because closeLots() may also write off a negative balance. If
            // 100 is held and the last position loses 150, the balance goes to -50 and then to 0,
            // and the result shown is -100.
            const ExactDecimal before = holder->balance;
            deal = closeLots(*holder, *position, lots, *v, QStringLiteral("MANUAL"),
                             reason.isEmpty() ? QStringLiteral("Closed by you") : reason, now);
            booked = holder->balance - before;
        }
        return deal.has_value();
    });
    if (!stored)
        return tradeRefusal(500, QStringLiteral("The close could not be stored"));
    publishResult(account.userId, QStringLiteral("SUCCESS"), title.isEmpty() ? QStringLiteral("Position closed") : title,
                  tradeResultContent(*v->symbol, *deal, booked), kTradeHistoryLink);
    // closeLots() has set the status on this copy. The signals come after the transaction, so a
    // receiver that reads the store finds the close already kept.
    if (position->status == OrderStatus::Closed)
        emit positionClosed(position->id);
    else
        emit positionReduced(position->id);
    return *deal;
}

// Takes no account from the caller: the holder is looked up from the position, so ownership is not
// checked here. The position is closed whole and the deal is booked as MANUAL; resultType only
// changes the type of the message to the user.
TradeOutcome<TradeDeal> TradingEngine::closeForServer(qint64 orderId, const QString& reason, const QString& resultType,
                                                      const QString& title) {
    const std::optional<TradeOrder> position = m_store.order(orderId);
    std::optional<TradeAccount> account = position ? m_store.account(position->accountId) : std::nullopt;
    if (!position || !account || position->status != OrderStatus::Open)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such open position"));
    const std::optional<PositionValue> v = value(*position, *account, pricesNow());
    if (!v)
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("%1 has no price now").arg(position->symbol));
    if (!v->prices.open)
        return tradeClosedRefusal(*v->symbol, v->prices);
    // closeByBroker() reports only success, so the deal is found as the account's newest one
    // afterwards. Comparing it with the newest one from before makes sure that an older deal is
    // not returned in its place.
    const qint64 dealsBefore = m_store.newestDealId(account->id);
    if (!closeByBroker(*account, *position, *v, QStringLiteral("MANUAL"), reason, title, resultType))
        return tradeRefusal(500, QStringLiteral("The close could not be stored"));
    const std::optional<TradeDeal> deal = m_store.deal(account->id, m_store.newestDealId(account->id));
    if (!deal || deal->id == dealsBefore)
        return tradeRefusal(500, QStringLiteral("The close could not be read back"));
    return *deal;
}

// Must run inside a transaction: an empty result means a write failed and what was written before
// it has to be rolled back. The account and the position are changed in place, even when a later
// step fails, so after a failure the caller must not go on using them. The lots must be above zero
// and no more than the position's volume.
std::optional<TradeDeal> TradingEngine::closeLots(TradeAccount& account, TradeOrder& position, const ExactDecimal& lots,
                                                  const PositionValue& v, const QString& closeType, const QString& reason,
                                                  qint64 nowMs) {
    TradeDeal deal;
    deal.accountId = account.id;
    deal.orderId = position.id;
    deal.symbol = position.symbol;
    deal.buy = position.buy;
    deal.volume = lots;
    // The open price is certain to be there because callers pass a PositionValue, and value()
    // gives none without it.
    deal.openPrice = *position.openPrice;
    deal.closePrice = v.currentPrice;
    deal.sl = position.sl;
    deal.tp = position.tp;
    deal.openTime = position.openTime;
    deal.closeTime = nowMs;
    deal.closeType = closeType;
    deal.closeReason = reason;
    // Worked out anew for the lots being closed, since the figures in v are for the whole volume.
    // Profit, commission and swap are each rounded to cents, so the deal's own columns add up to
    // the amount booked.
    deal.profit = valuation::cents(valuation::grossProfit(position.buy, *position.openPrice, v.currentPrice, lots,
                                                          tradeSymbolValue(v.symbol->contractSize), v.profitRate));
    deal.commission = valuation::cents(position.commissionPerLot * lots);
    deal.storage = valuation::cents(position.storagePerLot * lots);
    deal.margin = marginOf(position, lots);
    deal.voucherNo = position.voucherNo;
    const std::optional<TradeDeal> stored = m_store.insertDeal(deal);
    if (!stored)
        return std::nullopt;

    // A profit of 30.00 with a swap of -1.20 and a commission of 2.00 books 26.80. The deal stored
    // above keeps its real figures even when a coupon takes over the loss.
    ExactDecimal booked = deal.profit + deal.storage - deal.commission;
    // A coupon pays a coupon position's loss.
    if (position.isVoucher() && booked.sign() < 0)
        booked = ExactDecimal();
    // A result of exactly zero leaves no fund flow behind; the deal alone shows the close.
    if (!booked.isZero()) {
        account.balance += booked;
        const FundFlow flow{0, account.id, booked, nowMs, QStringLiteral("CLOSE_POSITION"),
                            QStringLiteral("Closed %1 lots of %2 #%3").arg(lots.toString(), position.symbol).arg(position.id)};
        if (!m_store.updateAccount(account) || !m_store.insertFundFlow(flow))
            return std::nullopt;
    }
    // Only the close of the last lots ends the position and settles its loss protection. After a
    // partial close the same order stays open under its identifier with fewer lots, and its
    // protection stays bound.
    if (lots == position.volume) {
        position.status = OrderStatus::Closed;
        position.endTime = nowMs;
        position.endReason = closeType;
        if (!settleLossProtection(position, *stored))
            return std::nullopt;
    } else {
        position.volume = position.volume - lots;
    }
    if (!m_store.updateOrder(position))
        return std::nullopt;
    // This has to follow updateOrder(): the write-off looks for open positions in the store, and
    // the one just closed would otherwise still be among them and prevent it.
    if (position.status == OrderStatus::Closed && !writeOffNegativeBalance(account, closeType, nowMs))
        return std::nullopt;
    return stored;
}

// True means that nothing went wrong, also when there was nothing to bind, because the result is
// one link in the transactions that open positions. Demo accounts and coupon positions use up no
// protection.
bool TradingEngine::bindLossProtection(const TradeAccount& account, const TradeOrder& position, qint64 nowMs) {
    if (account.isDemo() || position.isVoucher())
        return true;
    for (LossProtection protection : m_store.lossProtectionsOf(account.userId)) {
        // The first protection that is unused and not yet expired is taken, in the order the store
        // lists them. One that expires at this very moment is already too late.
        if (protection.status != ProtectionStatus::ToUse || protection.expireTime <= nowMs)
            continue;
        protection.status = ProtectionStatus::Incomplete;
        protection.orderId = position.id;
        // The second argument is the status the stored row must still have. If it was changed in
        // the meantime, the update fails and the opening is rolled back with it. Returning here
        // also keeps it to one protection per position.
        return m_store.updateLossProtection(protection, ProtectionStatus::ToUse);
    }
    return true;
}

// Called when the last lots are closed, with the deal of that close. A position without a
// protection waiting for its outcome counts as success, so that the close goes on.
bool TradingEngine::settleLossProtection(const TradeOrder& position, const TradeDeal& deal) {
    std::optional<LossProtection> protection = m_store.lossProtectionOfOrder(position.id);
    if (!protection || protection->status != ProtectionStatus::Incomplete)
        return true;
    const ExactDecimal net = deal.profit + deal.storage - deal.commission;
    // The net result decides, not the profit alone: a profit of 0.50 with a commission of 0.70
    // nets -0.20 and can be claimed. A net result of zero or more uses the protection up.
    protection->status = net.sign() < 0 ? ProtectionStatus::CanReceive : ProtectionStatus::Used;
    protection->dealId = deal.id;
    return m_store.updateLossProtection(*protection, ProtectionStatus::Incomplete);
}

// Pays out what settleLossProtection() left ready to claim. The refusals are all the same, whether
// the protection is unknown, belongs to another user, is in another state or could not be stored.
TradeOutcome<LossProtection> TradingEngine::claimLossProtection(const QString& userId, qint64 protectionId) {
    const TradeRefusal refused{broker_terms::kBadRequest, QStringLiteral("This coupon cannot be claimed")};
    std::optional<LossProtection> protection = m_store.lossProtection(protectionId);
    if (!protection || protection->userId != userId || protection->status != ProtectionStatus::CanReceive
        || !protection->orderId || !protection->dealId)
        return refused;
    const std::optional<TradeOrder> position = m_store.order(*protection->orderId);
    if (!position)
        return refused;
    const qint64 now = pricesNow().now();
    const bool kept = m_store.transaction([&] {
        // Read inside the transaction, so the payment is added to the balance as stored and goes
        // to the account that held the position.
        std::optional<TradeAccount> account = m_store.account(position->accountId);
        const std::optional<TradeDeal> deal = account ? m_store.deal(account->id, *protection->dealId) : std::nullopt;
        if (!deal || account->userId != userId)
            return false;
        // The sign is turned so that a loss is positive, and the smaller of loss and reward is
        // paid. With a reward of 50, a net result of -80 pays 50 and one of -30 pays 30.
        const ExactDecimal loss = -(deal->profit + deal->storage - deal->commission);
        const ExactDecimal paid = loss < protection->rewardMoney ? loss : protection->rewardMoney;
        if (paid.sign() <= 0)
            return false;
        protection->status = ProtectionStatus::Received;
        protection->receiveMoney = paid;
        protection->receiveTime = now;
        // The status guard makes a second claim change nothing.
        if (!m_store.updateLossProtection(*protection, ProtectionStatus::CanReceive))
            return false;
        account->balance += paid;
        return m_store.updateAccount(*account)
               && m_store.insertFundFlow(FundFlow{0, account->id, paid, now, QStringLiteral("LOSS_PROTECTION"),
                                                  QStringLiteral("Loss protection for deal #%1").arg(deal->id)});
    });
    if (!kept)
        return refused;
    return *protection;
}

// Both stops are replaced at once: an empty text or "0" removes that stop, so a caller who wants
// to change only one has to send the other as it is.
TradeOutcome<TradeOrder> TradingEngine::setStops(const TradeAccount& account, qint64 orderId, const QString& slText,
                                                 const QString& tpText) {
    std::optional<TradeOrder> position = m_store.order(orderId);
    if (!position || position->accountId != account.id || position->status != OrderStatus::Open)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such open position"));
    const std::optional<PositionValue> v = value(*position, account, pricesNow());
    if (!v)
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("%1 has no price now").arg(position->symbol));
    if (!v->prices.open)
        return tradeClosedRefusal(*v->symbol, v->prices);
    const auto stops = tradeReadStops(slText, tpText);
    if (!stops.ok())
        return stops.refusal();
    const auto& [sl, tp] = stops.value();
    // A stop kept as it was is not checked again against the moved price.
    const std::optional<ExactDecimal> newSl = sl != position->sl ? sl : std::nullopt;
    // An empty value here means either unchanged or removed; neither needs a distance check.
    const std::optional<ExactDecimal> newTp = tp != position->tp ? tp : std::nullopt;
    if (const std::optional<TradeRefusal> refusal =
            stopsRefusal(*v->symbol, position->buy, StopReference::Market, v->currentPrice, newSl, newTp))
        return *refusal;
    // The requested values are stored, not newSl and newTp, which are empty for an unchanged stop
    // and would wipe it.
    position->sl = sl;
    position->tp = tp;
    if (!m_store.transaction([&] { return m_store.updateOrder(*position); }))
        return tradeRefusal(500, QStringLiteral("The stops could not be stored"));
    return *position;
}

// The order keeps its kind, so a new price must stay on the side of the market where that kind
// waits. The market has to be open, because the price is judged against a current quote.
TradeOutcome<TradeOrder> TradingEngine::changePending(const TradeAccount& account, qint64 orderId,
                                                      const PendingChange& change) {
    std::optional<TradeOrder> order = m_store.order(orderId);
    if (!order || order->accountId != account.id || order->status != OrderStatus::Pending)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such pending order"));
    const MarketSymbol* symbol = marketSymbol(order->symbol);
    const std::optional<SymbolPrices> quote = symbol ? pricesNow().prices(*symbol, account.groupId) : std::nullopt;
    if (!quote)
        return tradeRefusal(broker_terms::kBadRequest, QStringLiteral("%1 has no price now").arg(order->symbol));
    if (!quote->open)
        return tradeClosedRefusal(*symbol, *quote);
    // With no new price the old one stays and is not measured against the market again, so a
    // change of the stops alone is not refused because the market has come close.
    ExactDecimal price = *order->pendingPrice;
    if (change.pendingPrice && !change.pendingPrice->isEmpty()) {
        const std::optional<ExactDecimal> asked = tradeReadPrice(*symbol, *change.pendingPrice);
        if (!asked)
            return tradeRefusal(broker_terms::kInvalidPendingPrice, QStringLiteral("The pending price is not a price of %1").arg(symbol->code));
        const ExactDecimal market = valuation::openingPrice(order->buy, *quote);
        const ExactDecimal distance = tradeStopDistance(*symbol);
        // Unlike in placePending(), only one end of the band is open. For an order waiting below a
        // market of 1.10000 with a distance of 0.00050, the price may be 1.09950 at most; a price
        // above the market is refused instead of turning the order into another kind.
        if (waitsBelowMarket(order->kind) && *asked > market - distance)
            return tradeRefusal(broker_terms::kInvalidPendingPrice, QStringLiteral("The pending price must be at most %1")
                                                          .arg(tradePriceText(*symbol, market - distance)));
        if (!waitsBelowMarket(order->kind) && *asked < market + distance)
            return tradeRefusal(broker_terms::kInvalidPendingPrice, QStringLiteral("The pending price must be at least %1")
                                                          .arg(tradePriceText(*symbol, market + distance)));
        price = *asked;
    }
    const auto stops = tradeReadStops(change.sl, change.tp);
    if (!stops.ok())
        return stops.refusal();
    const auto& [sl, tp] = stops.value();
    // Both stops are checked, even unchanged ones, because their reference is the pending price
    // and that may just have moved.
    if (const std::optional<TradeRefusal> refusal =
            stopsRefusal(*symbol, order->buy, StopReference::PendingPrice, price, sl, tp))
        return *refusal;
    order->pendingPrice = price;
    order->sl = sl;
    order->tp = tp;
    if (!m_store.transaction([&] { return m_store.updateOrder(*order); }))
        return tradeRefusal(500, QStringLiteral("The order could not be stored"));
    return *order;
}

// Needs no price and no open market, so an order can be withdrawn at any hour. No result text is
// published, since the user asked for it; cancelPendingForServer() does publish one.
TradeOutcome<TradeOrder> TradingEngine::cancelPending(const TradeAccount& account, qint64 orderId) {
    std::optional<TradeOrder> order = m_store.order(orderId);
    if (!order || order->accountId != account.id || order->status != OrderStatus::Pending)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such pending order"));
    order->status = OrderStatus::Cancelled;
    order->endTime = tradeNowMs();
    order->endReason = QStringLiteral("CANCELLED");
    if (!m_store.transaction([&] { return m_store.updateOrder(*order); }))
        return tradeRefusal(500, QStringLiteral("The order could not be stored"));
    return *order;
}

// Runs at each price move. The flag ends a call that arrives while a check is still running, for
// example through a slot or notice set off by a close, so two passes do not work on the same
// orders at once.
void TradingEngine::checkOrders() {
    if (m_checking)
        return;
    m_checking = true;
    // Whatever a check throws, the next price move checks again.
    const QScopeGuard checked([this] { m_checking = false; });
    const qint64 now = tradeNowMs();
    try {
        // Comes before the account checks, so that a swap due now already counts in the results
        // and margin levels they work with.
        bookDueRollovers(now);
    } catch (const std::exception& error) {
        // The swaps stay due (the last rollover booked is kept); the stops, take-profits
        // and the stop-out are checked all the same.
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("the due rollovers could not be booked: %1").arg(QString::fromUtf8(error.what())));
    }
    // The accounts are collected first because the checks themselves fill and close orders. An
    // account appears once however many orders it has, so its margin is watched once per pass.
    QList<qint64> accounts;
    for (const TradeOrder& order : m_store.liveOrders())
        if (!accounts.contains(order.accountId))
            accounts.append(order.accountId);
    // One view serves all accounts, so they are judged at the same moment.
    const TradePrices prices(m_market, now);
    for (qint64 accountId : std::as_const(accounts)) {
        try {
            checkAccount(accountId, prices);
        } catch (const ExactDecimalRangeError&) {
            // An account whose sums the server cannot make at these prices keeps what it
            // holds; the others are checked all the same.
            platform::Log::error(QStringLiteral("sandbox"),
                                 QStringLiteral("account %1 is out of the range of the arithmetic at these prices; not checked")
                                     .arg(accountId));
        }
    }
}

// The order of the steps matters. Pending orders are filled first, so a position opened now has
// its stops checked in this same pass; the margin comes last, when closes by stops have already
// freed what they held. The one account object is passed along by reference so that each step sees
// the balance the step before it left.
void TradingEngine::checkAccount(qint64 accountId, const TradePrices& prices) {
    std::optional<TradeAccount> account = m_store.account(accountId);
    if (!account)
        return;
    for (const TradeOrder& order : m_store.ordersOf(accountId, OrderStatus::Pending)) {
        const MarketSymbol* symbol = marketSymbol(order.symbol);
        const std::optional<SymbolPrices> quote = symbol ? prices.prices(*symbol, account->groupId) : std::nullopt;
        if (!quote || !quote->open || !order.pendingPrice)
            continue;
        const ExactDecimal market = valuation::openingPrice(order.buy, *quote);
        // A buy limit at 1.09500 is reached once the ask is 1.09500 or lower. The price is only a
        // trigger: fillPending() opens at the market price of the moment, which may have moved
        // past it.
        const bool reached = waitsBelowMarket(order.kind) ? market <= *order.pendingPrice : market >= *order.pendingPrice;
        if (reached)
            fillPending(*account, order, *quote, prices);
    }
    for (const TradeOrder& position : m_store.ordersOf(accountId, OrderStatus::Open)) {
        const std::optional<PositionValue> v = value(position, *account, prices);
        if (!v || !v->prices.open)
            continue;
        // A buy is closed at the bid, which falls to its stop loss and rises to its take
        // profit; a sell at the ask, the other way round.
        const ExactDecimal& price = v->currentPrice;
        const bool lossHit = position.sl && (position.buy ? price <= *position.sl : price >= *position.sl);
        const bool profitHit = position.tp && (position.buy ? price >= *position.tp : price <= *position.tp);
        // At most one reason closes a position. The stop loss goes before the take profit, and a
        // coupon position's own limit comes last: with a coupon of 50 USD it is closed once its
        // result is -50.00 or worse.
        if (lossHit)
            closeByBroker(*account, position, *v, QStringLiteral("SL"),
                          QStringLiteral("Stop loss %1 reached").arg(tradePriceText(*v->symbol, *position.sl)),
                          QStringLiteral("Stop loss triggered"));
        else if (profitHit)
            closeByBroker(*account, position, *v, QStringLiteral("TP"),
                          QStringLiteral("Take profit %1 reached").arg(tradePriceText(*v->symbol, *position.tp)),
                          QStringLiteral("Take profit triggered"));
        else if (position.isVoucher() && v->profit <= -position.voucherValue)
            closeByBroker(*account, position, *v, QStringLiteral("STOP_OUT"),
                          QStringLiteral("The coupon's %1 USD are used up").arg(position.voucherValue.toString(2)),
                          QStringLiteral("Coupon position closed"));
    }
    watchMargin(*account, prices);
}

// The order is a copy, so the trial values set here reach the store only through updateOrder().
// The caller has already made sure that the symbol is known.
void TradingEngine::fillPending(TradeAccount& account, TradeOrder order, const SymbolPrices& quote, const TradePrices& all) {
    const MarketSymbol* symbol = marketSymbol(order.symbol);
    const std::optional<CurrencyRate> marginRate = all.rate(valuation::marginCurrency(*symbol));
    // The order simply stays pending and is tried again at the next check.
    if (!marginRate)
        return;
    const qint64 now = all.now();
    const ExactDecimal price = valuation::openingPrice(order.buy, quote);
    order.openPrice = price;
    // Margin rate and leverage are taken at the filling and replace those from the placing, so a
    // change of the account's leverage in between applies to this position.
    order.marginRate = order.buy ? marginRate->ask : marginRate->bid;
    order.leverage = leverageFor(*symbol, account.leverage);
    const ExactDecimal required = marginOf(order, order.volume);
    const QString what = QStringLiteral("%1 %2 %3 lots")
                             .arg(symbol->code, orderKinds().text(order.kind).replace(u'_', u' '), order.volume.toString());
    QString failure;
    // The same limits as at the placing, tested again because the account may have changed since.
    // The stored order is still pending, so capital() does not count it and the margin it needs is
    // compared with what is free without it.
    if (demoLimitRefusal(account, *symbol, false))
        failure = QStringLiteral("%1 at %2: the demo account holds as many orders of this kind as it may")
                      .arg(what, tradePriceText(*symbol, price));
    else if (account.balance.sign() < 0)
        failure = QStringLiteral("%1 at %2: the balance is below zero").arg(what, tradePriceText(*symbol, price));
    else if (capital(account, all).freeMargin < required)
        failure = QStringLiteral("%1 at %2: not enough free margin").arg(what, tradePriceText(*symbol, price));

    if (!failure.isEmpty()) {
        // The open price was set only to work out the margin. A cancelled order was never opened
        // and must not be stored with one.
        order.openPrice.reset();
        order.status = OrderStatus::Cancelled;
        order.endTime = now;
        // This reason is stored for all three failures; only the message to the user tells them
        // apart.
        order.endReason = QStringLiteral("NO_MARGIN");
        if (m_store.transaction([&] { return m_store.updateOrder(order); }))
            publishResult(account.userId, QStringLiteral("FAIL"), QStringLiteral("Pending order cancelled"), failure,
                          kTradePendingLink);
        return;
    }
    order.status = OrderStatus::Open;
    order.openTime = now;
    order.commissionPerLot = broker_terms::commissionPerLot(*symbol);
    // If this fails, nothing of it is kept: the order is still pending in the store and the next
    // check tries it again.
    if (!m_store.transaction([&] { return m_store.updateOrder(order) && bindLossProtection(account, order, now); })) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("pending order %1 could not be filled").arg(order.id));
        return;
    }
    publishResult(account.userId, QStringLiteral("SUCCESS"), QStringLiteral("Pending order filled"),
                  QStringLiteral("%1 opened at %2").arg(what, tradePriceText(*symbol, price)), kTradePositionsLink);
}

// Closes the whole position at the value the caller has just worked out, which must be for an open
// market. It runs its own transaction and updates the account in place, so that a caller going
// through several positions goes on with the new balance.
bool TradingEngine::closeByBroker(TradeAccount& account, TradeOrder position, const PositionValue& v,
                                  const QString& closeType, const QString& reason, const QString& title,
                                  const QString& resultType) {
    const qint64 now = tradeNowMs();
    const ExactDecimal before = account.balance;
    std::optional<TradeDeal> deal;
    const bool stored = m_store.transaction([&] {
        deal = closeLots(account, position, position.volume, v, closeType, reason, now);
        return deal.has_value();
    });
    if (!stored) {
        platform::Log::error(QStringLiteral("sandbox"), QStringLiteral("position %1 could not be closed").arg(position.id));
        // closeLots() may have changed the account object before the transaction was rolled back.
        // Reading it again stops the rest of the pass from working with, or storing, a balance
        // that was never booked.
        if (const std::optional<TradeAccount> kept = m_store.account(account.id))
            account = *kept;
        return false;
    }
    publishResult(account.userId, resultType.isEmpty() ? closeType : resultType, title,
                  tradeResultContent(*v.symbol, *deal, account.balance - before), kTradeHistoryLink);
    emit positionClosed(position.id);
    return true;
}

bool TradingEngine::writeOffNegativeBalance(TradeAccount& account, const QString& closeType, qint64 nowMs) {
    if (account.balance.sign() >= 0)
        return true;
    for (const TradeOrder& position : m_store.ordersOf(account.id, OrderStatus::Open))
        if (!position.isVoucher())
            return true; // the account's own money is still at stake: a hedge's other leg
    // Built before the balance is cleared, because both its amount and its text use the negative
    // figure.
    const FundFlow flow{0, account.id, -account.balance, nowMs, QStringLiteral("NEGATIVE_BALANCE_PROTECTION"),
                        QStringLiteral("Negative balance of %1 USD reset to zero after the %2")
                            .arg(account.balance.toString(2),
                                 closeType == QLatin1String("STOP_OUT") ? QStringLiteral("stop-out")
                                                                        : QStringLiteral("last position closed"))};
    account.balance = ExactDecimal();
    return m_store.updateAccount(account) && m_store.insertFundFlow(flow);
}

// Closes one position per round and then works out the capital again, since each close changes
// both equity and margin. The loop ends because a further round needs a successful close, and each
// of those leaves one position fewer.
void TradingEngine::watchMargin(TradeAccount& account, const TradePrices& prices) {
    for (;;) {
        const AccountCapital money = capital(account, prices);
        const bool hasMargin = money.margin.sign() > 0;
        // Without margin there is no level to judge, so an account that holds only coupon
        // positions is neither stopped out nor warned.
        if (hasMargin && money.marginLevel < ExactDecimal(broker_terms::kStopOutLevel)) {
            // The stop-out closes the position losing most, until the level is above it.
            std::optional<TradeOrder> worst;
            std::optional<PositionValue> worstValue;
            for (const TradeOrder& position : m_store.ordersOf(account.id, OrderStatus::Open)) {
                const std::optional<PositionValue> v = position.isVoucher() ? std::nullopt : value(position, account, prices);
                // Positions whose market is closed are passed over, as they cannot be closed now.
                // The lowest result wins even if it is a gain; of two equal results the first
                // listed is kept.
                if (v && v->prices.open && (!worstValue || v->profit < worstValue->profit)) {
                    worst = position;
                    worstValue = v;
                }
            }
            // With nothing left to close, or after a failed close, the method ends without a
            // margin call message; the next price move tries again.
            if (!worst || !closeByBroker(account, *worst, *worstValue, QStringLiteral("STOP_OUT"),
                                         QStringLiteral("Stop out at margin level %1%").arg(money.marginLevel.toString(2)),
                                         QStringLiteral("Stop out")))
                break;
            continue;
        }
        const bool below = hasMargin && money.marginLevel < ExactDecimal(broker_terms::kMarginCallLevel);
        // The flag makes the warning go out once per fall below the level. If the level were 100,
        // then 99 sends a message, 98 sends none, 101 clears the flag, and another 99 sends one
        // again.
        if (below == account.marginCallSent)
            return;
        // Stored before the message goes out. If storing fails, nothing is sent, and since the
        // next check reads the account afresh, the change is tried again.
        account.marginCallSent = below;
        if (!m_store.transaction([&] { return m_store.updateAccount(account); }))
            return;
        if (below)
            publishResult(account.userId, QStringLiteral("MARGIN_CALL"), QStringLiteral("Margin call"),
                          QStringLiteral("The margin level of your %1 account is %2%. Deposit or close positions: at %3% "
                                         "positions are closed.")
                              .arg(account.isDemo() ? QStringLiteral("demo") : QStringLiteral("live"),
                                   money.marginLevel.toString(2))
                              .arg(broker_terms::kStopOutLevel),
                          kTradeDepositLink);
        return;
    }
}

// Charges one rollover to all open positions or to none, and returns how many were charged, or -1
// when storing failed. It does not remember that it ran, so a second call for the same time
// charges again; bookDueRollovers() keeps that record.
int TradingEngine::rollover(qint64 atMs) {
    int charged = 0;
    const bool stored = m_store.transaction([&] {
        for (const TradeOrder& live : m_store.liveOrders()) {
            const MarketSymbol* symbol = marketSymbol(live.symbol);
            // A position opened at or after the rollover was not held over it and pays nothing.
            if (live.status != OrderStatus::Open || live.openTime >= atMs || !symbol)
                continue;
            const int nights = broker_terms::rolloverNights(*symbol, atMs);
            if (nights == 0)
                continue;
            TradeOrder position = live;
            // The swap adds up per lot with its sign. At -6.50 per lot, three nights add -19.50,
            // which for 0.20 lots is -3.90. Kept per lot, it stays right when part of the position
            // is closed later.
            position.storagePerLot += broker_terms::swapPerLot(*symbol, position.buy) * ExactDecimal(nights);
            if (!m_store.updateOrder(position))
                return false;
            ++charged;
        }
        return true;
    });
    return stored ? charged : -1;
}

// Books each rollover due since the last one, oldest first, so days the server did not run are
// made up for. It is called at each price move and mostly finds nothing to do.
void TradingEngine::bookDueRollovers(qint64 nowMs) {
    const qint64 offset = qint64(broker_terms::kRolloverHourUtc) * 3600 * 1000;
    // Rounds down to the latest rollover at or before now. The offset is taken off first so that
    // days are cut at the rollover hour and not at midnight: with hour 22, at 21:00 on day 10 the
    // result is 22:00 on day 9.
    const qint64 latest = (nowMs - offset) / kTradeDayMs * kTradeDayMs + offset;
    const qint64 last = m_store.value(kTradeLastRolloverKey).toLongLong();
    // On the first start there is no record to count from. The latest rollover is noted without
    // charging it; otherwise the loop below would run through each day since 1970.
    if (last == 0) {
        (void)m_store.transaction([&] { return m_store.setValue(kTradeLastRolloverKey, QString::number(latest)); });
        return;
    }
    for (qint64 at = last + kTradeDayMs; at <= latest; at += kTradeDayMs) {
        // The charge and the record of it share one transaction, so a rollover is not charged
        // twice if the server stops in between. A failure ends the loop, which keeps the days in
        // order and leaves this one due.
        const bool booked =
            m_store.transaction([&] { return rollover(at) >= 0 && m_store.setValue(kTradeLastRolloverKey, QString::number(at)); });
        if (!booked)
            return;
    }
}

// The broker's side of cancelPending(): no account is asked for, ownership is not checked, and the
// user is told, with a general text when no reason is given.
TradeOutcome<TradeOrder> TradingEngine::cancelPendingForServer(qint64 orderId, const QString& reason) {
    const std::optional<TradeOrder> order = m_store.order(orderId);
    if (!order || order->status != OrderStatus::Pending)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such pending order"));
    const std::optional<TradeAccount> account = m_store.account(order->accountId);
    if (!account)
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such pending order"));
    TradeOrder cancelled = *order;
    cancelled.status = OrderStatus::Cancelled;
    cancelled.endTime = tradeNowMs();
    cancelled.endReason = QStringLiteral("CANCELLED");
    if (!m_store.transaction([&] {
            // Read again inside the transaction, so that an order filled or cancelled since the
            // first look is not overwritten with a cancellation.
            const std::optional<TradeOrder> now = m_store.order(orderId);
            return now && now->status == OrderStatus::Pending && m_store.updateOrder(cancelled);
        }))
        return tradeRefusal(broker_terms::kOrderNotFound, QStringLiteral("There is no such pending order"));
    publishResult(account->userId, QStringLiteral("FAIL"), QStringLiteral("Pending order cancelled"),
                  reason.isEmpty() ? QStringLiteral("The broker cancelled the order") : reason, kTradePendingLink);
    return cancelled;
}

void TradingEngine::publishFundingChanged(const QString& userId, const QString& orderNo, const QString& status) {
    publishChange(userId, QStringLiteral("FUNDING"), {{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("status"), status}});
}

// The store's notices name only the account, while topics belong to users, so the owner is looked
// up here. For an account that does not exist nothing is published.
void TradingEngine::publishOfAccount(qint64 accountId, const QString& type, QJsonObject fields) {
    const std::optional<TradeAccount> account = m_store.account(accountId);
    if (!account)
        return;
    fields.insert(QStringLiteral("accountId"), account->accountId());
    publishChange(account->userId, type, std::move(fields));
}

void TradingEngine::publishChange(const QString& userId, const QString& type, QJsonObject fields) {
    // Inserted last, so these two replace fields of the same name that a caller may have passed.
    fields.insert(QStringLiteral("userId"), userId);
    fields.insert(QStringLiteral("type"), type);
    m_market.publishToUser(userId, QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

// Goes to the same user topic as publishChange(), but carries a title and text for the user to
// read and the link a tap on it opens. It stores nothing, so callers send it once the change it
// tells of is kept.
void TradingEngine::publishResult(const QString& userId, const QString& type, const QString& title, const QString& content,
                                  const QString& link) {
    const QJsonObject body{{QStringLiteral("userId"), userId},
                           {QStringLiteral("type"), type},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("content"), content},
                           {QStringLiteral("link"), link}};
    m_market.publishToUser(userId, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

} // namespace sandbox

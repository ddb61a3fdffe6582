/*
 * Turns trading requests into calls on the engine and the store, and their results into JSON.
 * registerTradeApi, at the end, hands the server's accounts and a shared MarketViews to the
 * functions that register orders, position queries, history queries and control calls. User
 * handlers run inside withAccount and get their account from it; form errors are answered here,
 * while the engine's refusals are passed on. Lists of open and pending orders are built from one
 * set of prices each, and history lists page through the store. Handlers keep plain pointers to
 * the engine, store and accounts, which must outlive them.
 */
#include "sandbox/endpoints/api/TradeApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/endpoints/api/TradeRequests.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/market/MarketViews.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeJson.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <limits>
#include <memory>

namespace sandbox {
namespace {

constexpr int kTradePageSize = 20;
// A larger pageSize is refused, not cut down to this. The text in tradeApiPageRefusal repeats the
// number and has to change with it.
constexpr int kTradeLargestPage = 100;

// Empty when the parameter does not give an id, so callers answer a missing and an unreadable id
// in the same way.
std::optional<qint64> tradeApiId(const HttpRequest& request, const char* name) {
    return idNumber(trade_requests::param(request, name));
}

// For requests that are turned down here. A refusal by the engine goes out with the code it
// carries instead.
HttpResponse tradeApiBadRequest(const QString& message) { return HttpResponse::failure(broker_terms::kBadRequest, message); }

// Has three results: true for a buy, false for a sell, none for other text. The match is exact, so
// "buy" gives none. Callers must test the optional and not its value, since a sell is false as
// well.
std::optional<bool> tradeApiDirection(const HttpRequest& request) {
    const QString direction = trade_requests::param(request, "direction");
    if (direction == QLatin1String("BUY"))
        return true;
    if (direction == QLatin1String("SELL"))
        return false;
    return std::nullopt;
}

// The page a list asks for: "page" from 1, "pageSize" 1 to 100 (20 when not sent), and the
// close or booking times "from" and "to" in ms (0: no bound).
struct TradePage {
    int page = 1;
    int size = kTradePageSize;
    qint64 from = 0;
    qint64 to = 0;
};

// Starts from the defaults and overwrites only what was sent. One bad parameter refuses the whole
// request; nothing is corrected silently.
std::optional<TradePage> tradeApiPage(const HttpRequest& request) {
    TradePage p;
    // Starts as true because toInt runs only for a parameter that was sent; an absent one must
    // pass with its default.
    bool ok = true;
    if (const QString page = trade_requests::param(request, "page"); !page.isEmpty())
        p.page = page.toInt(&ok);
    // Has to be tested before pageSize is read: the second toInt sets ok again and would hide a
    // bad page number.
    if (!ok || p.page < 1)
        return std::nullopt;
    if (const QString size = trade_requests::param(request, "pageSize"); !size.isEmpty())
        p.size = size.toInt(&ok);
    // 1 and 100 pass, 0 and 101 are refused. The upper bound also limits how many rows one request
    // can fetch.
    if (!ok || p.size < 1 || p.size > kTradeLargestPage)
        return std::nullopt;
    // Pairs each parameter name with the field it fills, so both times share one check. The pair
    // is a copy, but its pointer leads into p, so the write reaches the result. An absent time
    // keeps its 0.
    for (auto [name, bound] : {std::pair{"from", &p.from}, std::pair{"to", &p.to}}) {
        const QString text = trade_requests::param(request, name);
        if (text.isEmpty())
            continue;
        const std::optional<qint64> time = trade_requests::timeMs(text);
        if (!time)
            return std::nullopt;
        *bound = *time;
    }
    return p;
}

// Shared by the deal list and the capital flow list, so both refuse a bad page alike.
HttpResponse tradeApiPageRefusal() {
    return tradeApiBadRequest(QStringLiteral("page must be 1 or more, pageSize 1 to 100, from and to times in ms"));
}

// Rows fetched one beyond the page tell whether another page follows.
template <class Row>
QJsonObject tradeApiPaged(const QList<Row>& rows, int size, const std::function<QJsonObject(const Row&)>& toJson) {
    // Depends on the caller fetching size + 1 rows. With only size rows, haveNext could never
    // become true.
    QJsonArray list;
    for (qsizetype i = 0; i < rows.size() && i < size; ++i)
        list.append(toJson(rows.at(i)));
    // With a size of 20, 21 rows give 20 entries and haveNext true, while exactly 20 rows give the
    // same entries and haveNext false. The extra row itself is never sent.
    return QJsonObject{{QStringLiteral("list"), list}, {QStringLiteral("haveNext"), rows.size() > size}};
}

// A position's record with the loss protection bound to it, if any.
QJsonObject tradeApiPositionRecord(TradingEngine& engine, const TradeOrder& position, const PositionValue& value,
                                   bool detail, qint64 nowMs) {
    QJsonObject record = trade_json::position(position, value, detail, engine.mayPublish(position));
    // A copy says whom it copies.
    if (const QString genius = engine.copiedFrom(position); detail && !genius.isEmpty())
        record.insert(QStringLiteral("openReason"), QStringLiteral("Copied from %1").arg(genius));
    // Added to list records as well as to details; detail is only handed on. The time comes from
    // the caller, so all rows of a list use the same one.
    if (const std::optional<LossProtection> protection = engine.store().lossProtectionOfOrder(position.id))
        trade_json::addLossProtection(record, *protection, detail, nowMs);
    return record;
}

// A deal's record with the loss protection of the position it closed, if the deal is the
// one the protection covers.
QJsonObject tradeApiDealRecord(TradeStore& store, const TradeDeal& deal, bool detail) {
    QJsonObject record = trade_json::deal(deal, detail);
    const std::optional<LossProtection> protection = store.lossProtectionOfOrder(deal.orderId);
    // A position can be closed in parts, and its deals then share one orderId. Comparing the deal
    // id keeps the protection off the deals it does not cover.
    if (protection && protection->dealId == deal.id)
        trade_json::addLossProtection(record, *protection, detail, QDateTime::currentMSecsSinceEpoch());
    return record;
}

// Lists the account's open positions, or only those in symbol when it is not empty. A position the
// engine cannot value at the moment is left out, so the list may be shorter than the number of
// open positions.
QJsonArray tradeApiPositions(TradingEngine& engine, const TradeAccount& account, const QString& symbol) {
    // Taken once, before the loop, so that the rows are valued with the same prices and carry the
    // same time.
    const TradePrices prices = engine.pricesNow();
    QJsonArray list;
    for (const TradeOrder& position : engine.store().ordersOf(account.id, OrderStatus::Open)) {
        if (!symbol.isEmpty() && position.symbol != symbol)
            continue;
        if (const std::optional<PositionValue> v = engine.value(position, account, prices))
            list.append(tradeApiPositionRecord(engine, position, *v, false, prices.now()));
    }
    return list;
}

// The counterpart for pending orders, with the same meaning of an empty symbolCode. These orders
// are not valued by the engine; each row is made from the symbol, its quote and a currency rate.
QJsonArray tradeApiPending(TradingEngine& engine, const TradeAccount& account, const QString& symbolCode) {
    const TradePrices prices = engine.pricesNow();
    QJsonArray list;
    for (const TradeOrder& order : engine.store().ordersOf(account.id, OrderStatus::Pending)) {
        const MarketSymbol* symbol = marketSymbol(order.symbol);
        // The null test has to come first, as symbol is dereferenced further down. An order in a
        // symbol that is no longer known is skipped, not reported.
        if (!symbol || (!symbolCode.isEmpty() && order.symbol != symbolCode))
            continue;
        // The quote is the one of the account's own quote group, so accounts in different groups
        // can see different prices for the same order.
        const std::optional<SymbolPrices> quote = prices.prices(*symbol, account.groupId);
        const std::optional<CurrencyRate> rate = prices.rate(symbol->profitCurrency);
        // Both are needed for a row; an order that lacks either is left out until they are there.
        if (quote && rate)
            list.append(trade_json::pending(order, *symbol, *quote, *rate));
    }
    return list;
}

// Answers one open position in full. It takes an optional so that callers can pass the result of a
// failed lookup straight on.
HttpResponse tradeApiPositionDetail(TradingEngine& engine, const TradeAccount& account, const std::optional<TradeOrder>& found) {
    // Owner and status are checked here because a lookup by id alone does not look at the account.
    // A missing order, one of another account and one that is not open get the same answer.
    if (!found || found->accountId != account.id || found->status != OrderStatus::Open)
        return HttpResponse::failure(broker_terms::kOrderNotFound, QStringLiteral("There is no such open position"));
    const TradePrices prices = engine.pricesNow();
    const std::optional<PositionValue> v = engine.value(*found, account, prices);
    // The list skips a position without a price; here it is the only thing asked for, so the
    // answer says why it is absent.
    if (!v)
        return tradeApiBadRequest(QStringLiteral("%1 has no price now").arg(found->symbol));
    return HttpResponse::envelope(tradeApiPositionRecord(engine, *found, *v, true, prices.now()));
}

// Registers the calls that place, change, close and cancel orders. Only the direction and the
// order id are read here. Volumes, prices and stops go on as text, and the engine's outcome
// decides between an answer and a refusal.
void registerOrders(HttpRouter& api, TradingAccounts& accounts) {
    TradingEngine* engine = &accounts.engine();
    api.post(QStringLiteral("/trade/order/open"),
             trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                 const std::optional<bool> buy = tradeApiDirection(request);
                 // Tests whether a direction was read, not which one: a sell holds false and must
                 // pass.
                 if (!buy)
                     return tradeApiBadRequest(QStringLiteral("direction must be BUY or SELL"));
                 // Filled by position, and all fields but the direction are texts, so two in the
                 // wrong order would still compile. The sequence has to match the declaration of
                 // MarketOrder.
                 const TradeOutcome<TradeOrder> made = engine->openPosition(
                     account, TradingEngine::MarketOrder{trade_requests::param(request, "symbol"), *buy, trade_requests::param(request, "volume"),
                                                         trade_requests::param(request, "sl"), trade_requests::param(request, "tp"),
                                                         trade_requests::param(request, "userRedpackageId"), trade_requests::param(request, "copyId")});
                 return made.ok() ? HttpResponse::envelope(trade_json::placed(made.value(), engine->mayPublish(made.value())))
                                  : trade_requests::refused(made.refusal());
             }));
    api.post(QStringLiteral("/trade/pending/add"),
             trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                 const std::optional<bool> buy = tradeApiDirection(request);
                 if (!buy)
                     return tradeApiBadRequest(QStringLiteral("direction must be BUY or SELL"));
                 // Like the market order, but with pendingPrice between volume and sl, and without
                 // a coupon or a copy.
                 const TradeOutcome<TradeOrder> made = engine->placePending(
                     account, TradingEngine::PendingOrder{trade_requests::param(request, "symbol"), *buy, trade_requests::param(request, "volume"),
                                                          trade_requests::param(request, "pendingPrice"), trade_requests::param(request, "sl"),
                                                          trade_requests::param(request, "tp")});
                 return made.ok() ? HttpResponse::envelope(trade_json::placed(made.value())) : trade_requests::refused(made.refusal());
             }));
    api.post(QStringLiteral("/trade/order/close"),
             trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                 const std::optional<qint64> orderId = tradeApiId(request, "orderId");
                 if (!orderId)
                     return tradeApiBadRequest(QStringLiteral("orderId is required"));
                 // The volume goes on as text even when it was not sent; how much is closed is up
                 // to the engine.
                 const TradeOutcome<TradeDeal> closed = engine->closePosition(account, *orderId, trade_requests::param(request, "volume"));
                 if (!closed.ok())
                     return trade_requests::refused(closed.refusal());
                 // A close is answered with the deal it made and not with the position, in the
                 // short form without details.
                 return HttpResponse::envelope(trade_json::deal(closed.value(), false));
             }));
    api.put(QStringLiteral("/trade/order/update"),
            trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                const std::optional<qint64> orderId = tradeApiId(request, "orderId");
                if (!orderId)
                    return tradeApiBadRequest(QStringLiteral("orderId is required"));
                // Both stops go into each call, so setStops cannot tell one that was not sent from
                // one sent empty.
                const TradeOutcome<TradeOrder> changed =
                    engine->setStops(account, *orderId, trade_requests::param(request, "sl"), trade_requests::param(request, "tp"));
                // Reuses the detail query on the changed order, so the client gets the same record
                // here as from holdPosition/detail.
                return changed.ok() ? tradeApiPositionDetail(*engine, account, changed.value()) : trade_requests::refused(changed.refusal());
            }));
    api.put(QStringLiteral("/trade/pending/update"),
            trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                const std::optional<qint64> orderId = tradeApiId(request, "orderId");
                if (!orderId)
                    return tradeApiBadRequest(QStringLiteral("orderId is required"));
                TradingEngine::PendingChange change{std::nullopt, trade_requests::param(request, "sl"), trade_requests::param(request, "tp")};
                // Tells a price that was not sent, which stays nullopt, from one sent empty, which
                // goes to the engine as empty text. sl and tp have no such distinction.
                if (request.params.contains(QStringLiteral("pendingPrice")))
                    change.pendingPrice = trade_requests::param(request, "pendingPrice");
                const TradeOutcome<TradeOrder> changed = engine->changePending(account, *orderId, change);
                if (!changed.ok())
                    return trade_requests::refused(changed.refusal());
                // Builds the pending list again, for this symbol only, to answer the order in
                // exactly the shape the list gives it.
                const QJsonArray listed = tradeApiPending(*engine, account, changed.value().symbol);
                // Matched by id, as a symbol can have several pending orders. toInteger compares
                // whole 64-bit numbers; a double could blur ids above 2^53.
                for (const QJsonValue& entry : listed)
                    if (entry.toObject().value(QStringLiteral("orderId")).toInteger() == *orderId)
                        return HttpResponse::envelope(entry);
                // Reached when the list leaves the order out, for instance because its symbol has
                // no quote or rate now. The change itself has succeeded, so this is a success
                // without a record.
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.put(QStringLiteral("/trade/pending/cancel"),
            trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                const std::optional<qint64> orderId = tradeApiId(request, "orderId");
                if (!orderId)
                    return tradeApiBadRequest(QStringLiteral("orderId is required"));
                // The account goes along with the id, so the engine knows for whom the order is to
                // be cancelled.
                const TradeOutcome<TradeOrder> cancelled = engine->cancelPending(account, *orderId);
                return cancelled.ok() ? HttpResponse::envelope(trade_json::placed(cancelled.value()))
                                      : trade_requests::refused(cancelled.refusal());
            }));
}

// Registers the reads of open positions and pending orders. The lambda for symbol/info copies the
// shared pointer, which keeps MarketViews alive after registerTradeApi has returned.
void registerPositionQueries(HttpRouter& api, TradingAccounts& accounts, const std::shared_ptr<MarketViews>& views) {
    TradingEngine* engine = &accounts.engine();
    api.get(QStringLiteral("/trade/symbol/info"),
            trade_requests::withAccount(accounts, [views](HttpRequest& request, const TradeAccount& account) {
                const MarketSymbol* symbol = marketSymbol(trade_requests::param(request, "symbolCode"));
                if (!symbol)
                    return tradeApiBadRequest(QStringLiteral("Unknown symbol"));
                // The symbol's terms depend on the account only through its leverage.
                return HttpResponse::envelope(views->tradeInfo(*symbol, account.leverage));
            }));
    api.get(QStringLiteral("/trade/query/holdPositionRealtime/list"),
            trade_requests::withAccount(accounts, [engine](HttpRequest&, const TradeAccount& account) {
                // The empty symbol means no filter.
                return HttpResponse::envelope(tradeApiPositions(*engine, account, QString()));
            }));
    api.get(QStringLiteral("/trade/query/holdPosition/detail"),
            trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                const std::optional<qint64> orderId = tradeApiId(request, "orderId");
                // The store finds the order by its id alone; tradeApiPositionDetail then checks
                // the account and the status. A missing orderId becomes an empty optional and is
                // answered as not found, not as a bad request.
                return tradeApiPositionDetail(*engine, account, orderId ? engine->store().order(*orderId) : std::nullopt);
            }));
    api.get(QStringLiteral("/trade/query/voucherOrderHoldPosition/detail"),
            trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                const QString number = trade_requests::param(request, "voucherOrderNo");
                std::optional<TradeOrder> found;
                // Searches the account's own open positions. The test for an empty number keeps a
                // request without one from matching a position that has no voucher number. If
                // several matched, the last would be answered.
                for (const TradeOrder& position : engine->store().ordersOf(account.id, OrderStatus::Open))
                    if (!number.isEmpty() && position.voucherNo == number)
                        found = position;
                return tradeApiPositionDetail(*engine, account, found);
            }));
    api.get(QStringLiteral("/trade/query/pendingRealtime/list"),
            trade_requests::withAccount(accounts, [engine](HttpRequest&, const TradeAccount& account) {
                return HttpResponse::envelope(tradeApiPending(*engine, account, QString()));
            }));
    api.get(QStringLiteral("/trade/query/holdingAndPending"),
            trade_requests::withAccount(accounts, [engine](HttpRequest& request, const TradeAccount& account) {
                const QString symbol = trade_requests::param(request, "symbol");
                // The symbol is required here: the two helpers below read an empty one as no
                // filter and would return the whole account.
                if (!marketSymbol(symbol))
                    return tradeApiBadRequest(QStringLiteral("Unknown symbol"));
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("holding"), tradeApiPositions(*engine, account, symbol)},
                                                          {QStringLiteral("pending"), tradeApiPending(*engine, account, symbol)}});
            }));
}

// Registers the reads of closed deals and money bookings. They need the store but no prices. The
// deal list is the one that also writes: it moves the account's read mark.
void registerHistoryQueries(HttpRouter& api, TradingAccounts& accounts) {
    TradeStore* store = &accounts.engine().store();
    api.get(QStringLiteral("/trade/query/closePosition/list"),
            trade_requests::withAccount(accounts, [store](HttpRequest& request, const TradeAccount& account) {
                const std::optional<TradePage> page = tradeApiPage(request);
                if (!page)
                    return tradeApiPageRefusal();
                // Page 3 with a size of 20 skips (3 - 1) * 20 = 40 rows and asks for 21, the last
                // of them only to show that a fourth page exists.
                const QList<TradeDeal> rows =
                    store->deals(account.id, page->from, page->to, (page->page - 1) * page->size, page->size + 1);
                // The first page shows the newest deals: from then on they count as read.
                if (page->page == 1) {
                    // Works on a copy because the account is const. The mark becomes the newest
                    // deal of the whole account, not the newest among the rows fetched.
                    TradeAccount read = account;
                    read.lastReadDealId = store->newestDealId(account.id);
                    // Saves a write when nothing new has come in. The result is dropped on
                    // purpose: a mark that could not be stored must not cost the user the list
                    // that is already fetched.
                    if (read.lastReadDealId != account.lastReadDealId)
                        (void)store->transaction([&] { return store->updateAccount(read); });
                }
                return HttpResponse::envelope(tradeApiPaged<TradeDeal>(
                    rows, page->size, [store](const TradeDeal& deal) { return tradeApiDealRecord(*store, deal, false); }));
            }));
    api.get(QStringLiteral("/trade/query/closePosition/detail"),
            trade_requests::withAccount(accounts, [store](HttpRequest& request, const TradeAccount& account) {
                const std::optional<qint64> dealId = tradeApiId(request, "dealId");
                // Looked up within the account, so the id of another account's deal is answered as
                // not found, the same as a missing or unreadable one.
                const std::optional<TradeDeal> deal = dealId ? store->deal(account.id, *dealId) : std::nullopt;
                if (!deal)
                    return HttpResponse::failure(broker_terms::kOrderNotFound, QStringLiteral("There is no such closed deal"));
                return HttpResponse::envelope(tradeApiDealRecord(*store, *deal, true));
            }));
    api.get(QStringLiteral("/trade/query/closePosition/unread"),
            trade_requests::withAccount(accounts, [store](HttpRequest&, const TradeAccount& account) {
                // Asks for broker closes after the mark, not for deals in general. Calling this
                // does not move the mark; only the first page of the deal list does.
                return HttpResponse::envelope(
                    QJsonObject{{QStringLiteral("haveUnread"), store->hasBrokerCloseAfter(account.id, account.lastReadDealId)},
                                {QStringLiteral("lastReadDealId"), account.lastReadDealId}});
            }));
    api.get(QStringLiteral("/trade/query/capitalFlow/list"),
            trade_requests::withAccount(accounts, [store](HttpRequest& request, const TradeAccount& account) {
                const std::optional<TradePage> page = tradeApiPage(request);
                if (!page)
                    return tradeApiPageRefusal();
                // Paged like the deals, with one row beyond the page, but without touching the
                // read mark.
                const QList<FundFlow> rows =
                    store->fundFlows(account.id, page->from, page->to, (page->page - 1) * page->size, page->size + 1);
                return HttpResponse::envelope(tradeApiPaged<FundFlow>(rows, page->size, trade_json::fundFlow));
            }));
}

// The order as the control calls show it: stored fields only, with no price or valuation, so it
// works alike for open, pending and ended orders.
QJsonObject tradeApiOrderRecord(const TradeOrder& order) {
    const MarketSymbol* symbol = marketSymbol(order.symbol);
    // An unknown symbol does not fail the record; its prices are then written with 0 decimals.
    const int digits = symbol ? symbol->digits : 0;
    // A price that is not set becomes JSON null, which keeps "no stop" apart from a price of 0.
    const auto price = [digits](const std::optional<ExactDecimal>& value) {
        return value ? QJsonValue(value->toString(digits)) : QJsonValue(QJsonValue::Null);
    };
    // Volume and prices are written as text to keep their decimals exact. The times go out as
    // doubles, which hold whole numbers up to 2^53, far above today's milliseconds since 1970.
    return QJsonObject{{QStringLiteral("orderId"), order.id},
                       {QStringLiteral("symbol"), order.symbol},
                       {QStringLiteral("direction"), order.buy ? QStringLiteral("BUY") : QStringLiteral("SELL")},
                       {QStringLiteral("type"), orderKinds().text(order.kind)},
                       {QStringLiteral("status"), orderStatuses().text(order.status)},
                       {QStringLiteral("volume"), order.volume.toString()},
                       {QStringLiteral("pendingPrice"), price(order.pendingPrice)},
                       {QStringLiteral("openPrice"), price(order.openPrice)},
                       {QStringLiteral("sl"), price(order.sl)},
                       {QStringLiteral("tp"), price(order.tp)},
                       {QStringLiteral("storagePerLot"), order.storagePerLot.toString()},
                       {QStringLiteral("placedTime"), double(order.placedTime)},
                       {QStringLiteral("openTime"), double(order.openTime)},
                       {QStringLiteral("endTime"), double(order.endTime)},
                       {QStringLiteral("endReason"), order.endReason},
                       {QStringLiteral("voucherOrderNo"), order.voucherNo},
                       {QStringLiteral("copyId"), order.copyId}};
}

// Registers the control calls that drive the engine by hand or show an account's orders. They use
// the control router and name their order or account in the arguments.
void registerTradeControl(SandboxServer& server) {
    HttpRouter& control = server.control();
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("trade/");
    TradingEngine* engine = &server.trading();
    TradingAccounts* accounts = &server.tradingAccounts();
    control.post(prefix + QStringLiteral("check"), [engine](HttpRequest&) {
        // Runs within the request, so the check is done by the time the caller gets the answer.
        engine->checkOrders();
        return HttpResponse::envelope(QJsonValue::Null);
    });
    control.post(prefix + QStringLiteral("rollover"), [engine](HttpRequest& request) {
        ControlArgs args(request);
        // Now unless the call names a time, so a rollover can be run for another moment without
        // waiting for it.
        const qint64 at = args.number(QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch(), 0,
                                      std::numeric_limits<qint64>::max());
        if (!args.ok())
            return tradeApiBadRequest(args.error());
        const int charged = engine->rollover(at);
        // A negative count stands for a failed booking. 0 is a success in which nothing was
        // charged.
        if (charged < 0)
            return HttpResponse::failure(500, QStringLiteral("The swaps could not be booked"));
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("charged"), charged}});
    });
    control.post(prefix + QStringLiteral("pending/cancel"), [engine](HttpRequest& request) {
        ControlArgs args(request);
        const qint64 orderId = args.number(QStringLiteral("orderId"), 0, 1, std::numeric_limits<qint64>::max());
        const QString reason = args.text(QStringLiteral("reason"));
        if (!args.ok())
            return tradeApiBadRequest(args.error());
        // Takes no account, unlike the user's cancel, but a reason to go with the order.
        const TradeOutcome<TradeOrder> cancelled = engine->cancelPendingForServer(orderId, reason);
        if (!cancelled.ok())
            return HttpResponse::failure(cancelled.refusal().code, cancelled.refusal().message);
        return HttpResponse::envelope(tradeApiOrderRecord(cancelled.value()));
    });
    control.get(prefix + QStringLiteral("orders"), [accounts](HttpRequest& request) {
        ControlArgs args(request);
        const std::optional<TradeAccount> account = accounts->byId(args.text(QStringLiteral("accountId")));
        if (!account)
            return tradeApiBadRequest(QStringLiteral("Unknown account"));
        TradeStore& store = accounts->engine().store();
        QJsonArray list;
        // Open orders come first, then pending ones, and the ended ones follow from a separate
        // read.
        for (const OrderStatus status : {OrderStatus::Open, OrderStatus::Pending})
            for (const TradeOrder& order : store.ordersOf(account->id, status))
                list.append(tradeApiOrderRecord(order));
        for (const TradeOrder& order : store.endedOrdersOf(account->id, 500))
            list.append(tradeApiOrderRecord(order));
        return HttpResponse::envelope(list);
    });
}

} // namespace

// MarketViews is made once, over the server's market, and shared with the handler that needs it.
// The other objects belong to the server, so the server must outlive the handlers registered here.
void registerTradeApi(SandboxServer& server) {
    TradingAccounts& accounts = server.tradingAccounts();
    const auto views = std::make_shared<MarketViews>(server.market());
    registerOrders(server.api(), accounts);
    registerPositionQueries(server.api(), accounts, views);
    registerHistoryQueries(server.api(), accounts);
    registerTradeControl(server);
}

} // namespace sandbox

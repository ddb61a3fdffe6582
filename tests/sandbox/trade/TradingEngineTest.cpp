// The trading server's arithmetic and its own actions, against cases worked by hand from
// prices put on the standing market.

#include "TradeFixture.h"

#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <QDateTime>
#include <QTimeZone>

#include <stdexcept>

using sandbox::AccountType;
using sandbox::ExactDecimal;
using sandbox::OrderKind;
using sandbox::OrderStatus;
using sandbox::TradeAccount;
using sandbox::TradeDeal;
using sandbox::TradeOrder;
using sandbox::TradeOutcome;
using sandbox::TradingEngine;
namespace terms = sandbox::broker_terms;

namespace {

// Shorthands over the fixture that turn plain text into engine orders and read the results back
// from the store. A test puts a bid on the market, places orders, moves the bid and then looks at
// the stored orders, deals, fund flows and balance. Orders, deals and capital are fetched anew by
// these helpers, so a value kept from before a price move or a close has to be fetched again.
class TradingEngineTest : public trade_test::TradeFixture {
protected:
    // Lots and stops go in as text, as the engine takes them, so malformed numbers such as "abc"
    // or "x" reach the engine's own parsing. The account is passed on as the caller holds it; a
    // test that needs the stored state hands in reload(account).
    TradeOutcome<TradeOrder> buy(const TradeAccount& account, const char* symbol, const char* lots, const char* sl = "",
                                 const char* tp = "", const QString& coupon = QString()) {
        return engine().openPosition(account, TradingEngine::MarketOrder{QString::fromLatin1(symbol), true,
                                                                         QString::fromLatin1(lots), QString::fromLatin1(sl),
                                                                         QString::fromLatin1(tp), coupon, QString()});
    }
    TradeOutcome<TradeOrder> sell(const TradeAccount& account, const char* symbol, const char* lots, const char* sl = "",
                                  const char* tp = "") {
        return engine().openPosition(account, TradingEngine::MarketOrder{QString::fromLatin1(symbol), false,
                                                                         QString::fromLatin1(lots), QString::fromLatin1(sl),
                                                                         QString::fromLatin1(tp), QString(), QString()});
    }
    // The caller gives a side and a price but no kind: the engine itself works out limit or stop
    // from where the price lies against the market. The defaults are 0.1 lots of EURUSD, so tests
    // on another symbol have to name both lots and symbol.
    TradeOutcome<TradeOrder> pending(const TradeAccount& account, bool isBuy, const char* price, const char* sl = "",
                                     const char* tp = "", const char* lots = "0.1", const char* symbol = "EURUSD") {
        return engine().placePending(account, TradingEngine::PendingOrder{QString::fromLatin1(symbol), isBuy,
                                                                          QString::fromLatin1(lots), QString::fromLatin1(price),
                                                                          QString::fromLatin1(sl), QString::fromLatin1(tp)});
    }
    sandbox::AccountCapital capitalOf(const TradeAccount& account) {
        // The account is read again and the prices are taken at the moment of the call, so the
        // result joins the stored balance with the market as it stands now.
        return engine().capital(reload(account), engine().pricesNow());
    }
    // An unknown id yields a default TradeOrder instead of an empty optional, so a lost order
    // shows up as a failed comparison of its fields.
    TradeOrder order(qint64 id) { return store().order(id).value_or(TradeOrder{}); }
    // The newest deal comes first, which is why the tests read first() right after a close.
    QList<TradeDeal> dealsOf(const TradeAccount& account) { return store().deals(account.id, 0, 0, 0, 100); }
    static ExactDecimal money(const char* text) { return ExactDecimal::of(text); }
};

} // namespace

TEST_F(TradingEngineTest, OpensValuesAndClosesInPartsWithExactMoney) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    EXPECT_EQ(demo.balance, money("100000"));
    setBid("EURUSD", "1.10000"); // ask 1.10012

    // A buy opens at the ask: the bid of 1.10000 plus the spread of 0.00012.
    const TradeOutcome<TradeOrder> opened = buy(demo, "EURUSD", "0.1");
    ASSERT_TRUE(opened.ok()) << opened.refusal().message.toStdString();
    EXPECT_EQ(*opened.value().openPrice, money("1.10012"));
    // 0.1 x 100000 x 1.10012 (the euro's ask rate) / 100
    EXPECT_EQ(engine().marginOf(opened.value(), opened.value().volume), money("110.012"));

    // At the bid 1.10000: -0.00012 x 10000 = -1.20, less 0.70 commission (7 a lot).
    sandbox::AccountCapital money0 = capitalOf(demo);
    // Equity is balance plus floating result, 100000 - 1.9; free margin is equity less margin,
    // 99998.1 - 110.012; the level is equity / margin x 100, rounded to two decimals. The balance
    // itself stays at 100000 until something is closed.
    EXPECT_EQ(money0.floatingProfit, money("-1.9"));
    EXPECT_EQ(money0.equity, money("99998.1"));
    EXPECT_EQ(money0.margin, money("110.012"));
    EXPECT_EQ(money0.freeMargin, money("99888.088"));
    EXPECT_EQ(money0.marginLevel, money("90897.45"));

    setBid("EURUSD", "1.10512");
    money0 = capitalOf(demo);
    // 0.00500 x 10000 = 50, less 0.70. The level is 100049.3 / 110.012 x 100: the margin keeps the
    // rate of the opening and does not follow the euro up to its new ask of 1.10524.
    EXPECT_EQ(money0.floatingProfit, money("49.3"));
    EXPECT_EQ(money0.marginLevel, money("90943.99"));

    // Part of it: 0.04 lots take 20.00 and 0.28 commission.
    const TradeOutcome<TradeDeal> first = engine().closePosition(reload(demo), opened.value().id, QStringLiteral("0.04"));
    ASSERT_TRUE(first.ok()) << first.refusal().message.toStdString();
    EXPECT_EQ(first.value().profit, money("20"));
    EXPECT_EQ(first.value().commission, money("0.28"));
    EXPECT_EQ(first.value().closePrice, money("1.10512"));
    EXPECT_EQ(first.value().closeType, "MANUAL");
    // 100000 + 20 - 0.28. The part closed gets a deal of its own while the order stays open under
    // the same id with 0.06 lots, and its margin shrinks in proportion: 110.012 x 0.6 = 66.0072.
    EXPECT_EQ(reload(demo).balance, money("100019.72"));
    EXPECT_EQ(order(opened.value().id).volume, money("0.06"));
    EXPECT_EQ(order(opened.value().id).status, OrderStatus::Open);
    EXPECT_EQ(capitalOf(demo).margin, money("66.0072"));

    // Lots to close must be above zero, in steps of 0.01 and no more than what is left. 0.07
    // exceeds the remaining 0.06, while 0.055 would fit but is off the step.
    const struct {
        const char* lots;
        int code;
    } refused[] = {{"0.015", terms::kInvalidVolume}, {"0.07", terms::kInvalidVolume}, {"0", terms::kInvalidVolume},
                   {"-0.01", terms::kInvalidVolume}, {"0.055", terms::kInvalidVolume}};
    for (const auto& r : refused) {
        const TradeOutcome<TradeDeal> again = engine().closePosition(reload(demo), opened.value().id, QString::fromLatin1(r.lots));
        ASSERT_FALSE(again.ok()) << r.lots;
        EXPECT_EQ(again.refusal().code, r.code) << r.lots;
    }

    // The rest, with no lots named.
    const TradeOutcome<TradeDeal> rest = engine().closePosition(reload(demo), opened.value().id, QString());
    ASSERT_TRUE(rest.ok());
    EXPECT_EQ(rest.value().volume, money("0.06"));
    // 0.06 x 100000 x 0.005 = 30. The commissions of the two parts, 0.28 and 0.42, add up to the
    // 0.70 of the whole position, so closing in parts costs neither more nor less.
    EXPECT_EQ(rest.value().profit, money("30"));
    EXPECT_EQ(rest.value().commission, money("0.42"));
    EXPECT_GT(rest.value().id, first.value().id);
    EXPECT_EQ(reload(demo).balance, money("100049.3"));
    EXPECT_EQ(order(opened.value().id).status, OrderStatus::Closed);
    EXPECT_EQ(capitalOf(demo).margin, ExactDecimal());
    // A closed position can no longer be found for closing, so a repeated request cannot book its
    // profit a second time.
    EXPECT_EQ(engine().closePosition(reload(demo), opened.value().id, QString()).refusal().code, terms::kOrderNotFound);

    const QList<sandbox::FundFlow> flows = store().fundFlows(demo.id, 0, 0, 0, 10);
    // Newest first: each close books one flow with the commission already taken off, 30 - 0.42 and
    // 20 - 0.28, and the oldest flow is the money the demo was opened with. Together they make up
    // the balance of 100049.3.
    ASSERT_EQ(flows.size(), 3);
    EXPECT_EQ(flows.at(0).amount, money("29.58"));
    EXPECT_EQ(flows.at(1).amount, money("19.72"));
    EXPECT_EQ(flows.at(2).type, "DEMO_FUNDS");
}

TEST_F(TradingEngineTest, ConvertsProfitThroughTheExchangeRates) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    // A sell of dollars against yen: margin in dollars, profit in yen.
    setBid("USDJPY", "150.000"); // ask 150.014
    const TradeOutcome<TradeOrder> yen = sell(demo, "USDJPY", "0.1");
    ASSERT_TRUE(yen.ok());
    EXPECT_EQ(*yen.value().openPrice, money("150"));
    // 0.1 x 100000 / 100: the dollar is the base currency, so the yen price has no part in the
    // margin.
    EXPECT_EQ(engine().marginOf(yen.value(), yen.value().volume), money("100"));
    setBid("USDJPY", "149.500"); // ask 149.514; the yen's bid rate 1 / 149.514 = 0.00668834
    const TradeOutcome<TradeDeal> closedYen = engine().closePosition(reload(demo), yen.value().id, QString());
    ASSERT_TRUE(closedYen.ok());
    // (150.000 - 149.514) x 0.1 x 100000 x 0.00668834 = 32.5053324
    EXPECT_EQ(closedYen.value().profit, money("32.51"));
    // The profit is rounded to cents before it is booked: 32.51 less 0.70 commission on 100000.
    EXPECT_EQ(reload(demo).balance, money("100031.81"));

    // An index priced in euros, lost: converted at the euro's ask rate.
    setBid("EURUSD", "1.08000"); // the euro: ask 1.08012, bid 1.08
    // The euro's bid is set first and then left alone, so the margin at the opening and the loss
    // at the close both use the ask rate of 1.08012.
    setBid("GER40", "17000.0");  // ask 17001.2
    const TradeOutcome<TradeOrder> index = buy(demo, "GER40", "1");
    ASSERT_TRUE(index.ok());
    // 1 x 1 x 1 x 1.08012 x 17001.2 / 100
    EXPECT_EQ(engine().marginOf(index.value(), index.value().volume), money("183.63336144"));
    setBid("GER40", "16900.0");
    const TradeOutcome<TradeDeal> closedIndex = engine().closePosition(reload(demo), index.value().id, QString());
    ASSERT_TRUE(closedIndex.ok());
    // (16900.0 - 17001.2) x 1.08012 = -109.308144
    EXPECT_EQ(closedIndex.value().profit, money("-109.31"));
    // The index takes 2 for its one lot, where the currencies take 7 a lot: 100031.81 - 109.31 - 2
    // = 99920.5.
    EXPECT_EQ(closedIndex.value().commission, money("2"));
    EXPECT_EQ(reload(demo).balance, money("99920.5"));
}

TEST_F(TradingEngineTest, StopsAreCheckedWhenSetAndCloseAtTheMarketWhenReached) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    setBid("EURUSD", "1.10000"); // ask 1.10012; stops keep 10 ticks (0.00010) from the closing price

    // A buy is closed at the bid, so its stop loss may be 1.09990 at the highest and its take
    // profit 1.10010 at the lowest. A sell is closed at the ask of 1.10012, which gives 1.10022
    // and 1.10002. The accepted rows sit right on these limits and the refused ones a tick inside.
    // "0" stands for no stop; 1.095005 falls between two ticks.
    const struct {
        bool buy;
        const char* sl;
        const char* tp;
        bool accepted;
    } stops[] = {
        {true, "1.09990", "1.10010", true},   {true, "1.09991", "", false},  {true, "", "1.10009", false},
        {false, "1.10022", "1.10002", true},  {false, "1.10021", "", false}, {false, "", "1.10003", false},
        {true, "1.095005", "", false},        {true, "abc", "", false},      {true, "0", "0", true},
        {true, "-1", "", false},
    };
    for (const auto& s : stops) {
        const TradeOutcome<TradeOrder> made = s.buy ? buy(demo, "EURUSD", "0.01", s.sl, s.tp) : sell(demo, "EURUSD", "0.01", s.sl, s.tp);
        EXPECT_EQ(made.ok(), s.accepted) << s.buy << " " << s.sl << " " << s.tp;
        // An accepted position is closed at once, so that none of them is left over to react to
        // the price moves further down.
        if (made.ok())
            ASSERT_TRUE(engine().closePosition(reload(demo), made.value().id, QString()).ok());
        else
            EXPECT_EQ(made.refusal().code, terms::kInvalidStops);
    }

    const TradeOutcome<TradeOrder> long1 = buy(demo, "EURUSD", "0.1", "1.09500", "1.10500");
    const TradeOutcome<TradeOrder> short1 = sell(demo, "EURUSD", "0.1", "1.10200");
    ASSERT_TRUE(long1.ok() && short1.ok());
    // Taken after the manual closes of the loop and before the broker closes anything, so the
    // check with hasBrokerCloseAfter() further down covers the two closes at the stops.
    const qint64 readBefore = store().newestDealId(demo.id);

    // The sell is closed at the ask, which reaches its stop first.
    setBid("EURUSD", "1.10190"); // ask 1.10202
    // The ask of 1.10202 has passed the sell's stop at 1.10200, while the bid of 1.10190 lies
    // between the buy's stop loss and take profit.
    EXPECT_EQ(order(short1.value().id).status, OrderStatus::Closed);
    EXPECT_EQ(order(long1.value().id).status, OrderStatus::Open);
    QList<TradeDeal> deals = dealsOf(demo);
    EXPECT_EQ(deals.first().closeType, "SL");
    // The deal is priced at the market and not at the stop level: (1.10000 - 1.10202) x 10000 =
    // -20.2, where the level itself would have given -20. The reason still names the level that
    // was set.
    EXPECT_EQ(deals.first().closePrice, money("1.10202"));
    EXPECT_EQ(deals.first().profit, money("-20.2"));
    EXPECT_EQ(deals.first().closeReason, "Stop loss 1.10200 reached");

    // The bid lands exactly on the take profit: touching the level is enough, it need not be
    // passed. The gain is (1.10500 - 1.10012) x 10000 = 48.8.
    setBid("EURUSD", "1.10500");
    EXPECT_EQ(order(long1.value().id).status, OrderStatus::Closed);
    deals = dealsOf(demo);
    EXPECT_EQ(deals.first().closeType, "TP");
    EXPECT_EQ(deals.first().closePrice, money("1.105"));
    EXPECT_EQ(deals.first().profit, money("48.8"));
    EXPECT_TRUE(store().hasBrokerCloseAfter(demo.id, readBefore));

    // Moving a stop: a new one is checked against the price now, the one kept as it was is not.
    const TradeOutcome<TradeOrder> third = buy(demo, "EURUSD", "0.1", "1.10400");
    ASSERT_TRUE(third.ok());
    setBid("EURUSD", "1.10450");
    // 1.10445 is 5 ticks below the bid of 1.10450, where 10 are needed.
    EXPECT_EQ(engine().setStops(reload(demo), third.value().id, QStringLiteral("1.10445"), QStringLiteral("0")).refusal().code,
              terms::kInvalidStops);
    const TradeOutcome<TradeOrder> kept = engine().setStops(reload(demo), third.value().id, QStringLiteral("1.10400"),
                                                            QStringLiteral("1.10600"));
    ASSERT_TRUE(kept.ok()) << kept.refusal().message.toStdString();
    EXPECT_EQ(*order(third.value().id).tp, money("1.106"));
    // A call replaces both stops. "0" takes the stop loss away, and the take profit left out goes
    // with it, so a caller who wants to keep one of them has to send it again.
    const TradeOutcome<TradeOrder> removed = engine().setStops(reload(demo), third.value().id, QStringLiteral("0"), QString());
    ASSERT_TRUE(removed.ok());
    EXPECT_FALSE(order(third.value().id).sl);
    EXPECT_FALSE(order(third.value().id).tp);
}

// The order screens name a stop's limit from the last price they were sent; by the time a
// refusal is read the market has moved on. A refusal measured from the market names the
// distance and the price it is kept from, which hold at every tick, never a limit price
// of its own moment; one measured from a pending price, which stands still, names the limit.
TEST_F(TradingEngineTest, AStopRefusalNamesWhatTheOrderScreensLimitShows) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    setBid("EURUSD", "1.10000"); // ask 1.10012
    // A position without stops, held through the whole test so that setStops() can be refused on
    // the same grounds as a new order.
    const TradeOutcome<TradeOrder> held = buy(demo, "EURUSD", "0.01");
    ASSERT_TRUE(held.ok());
    const struct {
        bool buy;
        const char* sl;
        const char* tp;
        const char* message;
    } refused[] = {
        {true, "1.09999", "", "The stop loss must be at least 0.00010 below the bid"},
        {true, "", "1.10005", "The take profit must be at least 0.00010 above the bid"},
        {false, "1.10015", "", "The stop loss must be at least 0.00010 above the ask"},
        {false, "", "1.10010", "The take profit must be at least 0.00010 below the ask"},
    };
    // For the stop loss of a buy the limit is 1.09990 at the first bid and 1.09994 at the second;
    // 1.09999 is too close to both. The message must read the same at both, which it could not do
    // if it named the limit price.
    for (const char* bid : {"1.10000", "1.10004"}) {
        setBid("EURUSD", bid);
        for (const auto& r : refused) {
            SCOPED_TRACE(testing::Message() << bid << " " << r.message);
            // Each price lies too close to the market at both bids, whose limits differ.
            const TradeOutcome<TradeOrder> made =
                r.buy ? buy(demo, "EURUSD", "0.01", r.sl, r.tp) : sell(demo, "EURUSD", "0.01", r.sl, r.tp);
            ASSERT_FALSE(made.ok());
            EXPECT_EQ(made.refusal().code, terms::kInvalidStops);
            EXPECT_EQ(made.refusal().message, QString::fromLatin1(r.message));
        }
        const TradeOutcome<TradeOrder> moved = engine().setStops(reload(demo), held.value().id, QStringLiteral("1.09999"), QString());
        ASSERT_FALSE(moved.ok());
        EXPECT_EQ(moved.refusal().message, QStringLiteral("The stop loss must be at least 0.00010 below the bid"));
    }

    // Measured from the order's own price: 1.09500 - 0.00010 = 1.09490. That price does not move
    // with the market, so the limit can be named.
    const TradeOutcome<TradeOrder> waiting = pending(demo, true, "1.09500", "1.09495");
    ASSERT_FALSE(waiting.ok());
    EXPECT_EQ(waiting.refusal().message, QStringLiteral("The stop loss must be at most 1.09490"));
}

TEST_F(TradingEngineTest, PendingOrdersTakeTheirKindAndFillAtTheMarketWhenReached) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    setBid("EURUSD", "1.10000"); // ask 1.10012; pending prices keep 0.00010 from the opening price

    // The kind follows from the side and the price: a buy below the ask is a limit and above it a
    // stop; a sell above the bid is a limit and below it a stop.
    const TradeOutcome<TradeOrder> buyLimit = pending(demo, true, "1.09500", "1.09000", "1.10000");
    const TradeOutcome<TradeOrder> buyStop = pending(demo, true, "1.10500");
    const TradeOutcome<TradeOrder> sellLimit = pending(demo, false, "1.10500");
    const TradeOutcome<TradeOrder> sellStop = pending(demo, false, "1.09500");
    ASSERT_TRUE(buyLimit.ok() && buyStop.ok() && sellLimit.ok() && sellStop.ok());
    EXPECT_EQ(buyLimit.value().kind, OrderKind::BuyLimit);
    EXPECT_EQ(buyStop.value().kind, OrderKind::BuyStop);
    EXPECT_EQ(sellLimit.value().kind, OrderKind::SellLimit);
    EXPECT_EQ(sellStop.value().kind, OrderKind::SellStop);

    // For a buy the ask of 1.10012 is what counts, for a sell the bid of 1.10000, hence the two
    // different bands. The stops of a waiting order are measured from its pending price, so
    // 1.09495 is refused under 1.09500 although it lies far below the market.
    const struct {
        bool buy;
        const char* price;
        const char* sl;
        const char* tp;
        int code;
    } refused[] = {
        {true, "1.10005", "", "", terms::kInvalidPendingPrice},    // inside 1.10002 .. 1.10022
        {false, "1.09995", "", "", terms::kInvalidPendingPrice},   // inside 1.09990 .. 1.10010
        {true, "1.095005", "", "", terms::kInvalidPendingPrice},   // off the ticks
        {true, "0", "", "", terms::kInvalidPendingPrice},
        {true, "1.09500", "1.09495", "", terms::kInvalidStops},   // stops keep 0.00010 from the pending price
        {false, "1.10500", "", "1.10495", terms::kInvalidStops},
    };
    for (const auto& r : refused) {
        const TradeOutcome<TradeOrder> made = pending(demo, r.buy, r.price, r.sl, r.tp);
        ASSERT_FALSE(made.ok()) << r.price;
        EXPECT_EQ(made.refusal().code, r.code) << r.price;
    }

    // A change keeps the order on its side of the market.
    EXPECT_EQ(engine()
                  .changePending(reload(demo), buyLimit.value().id,
                                 TradingEngine::PendingChange{QStringLiteral("1.10010"), QString(), QString()})
                  .refusal()
                  .code,
              terms::kInvalidPendingPrice);
    // The change replaces price and stops together. The take profit of 1.10000 given at the
    // placing is not passed again and is therefore gone afterwards.
    const TradeOutcome<TradeOrder> moved = engine().changePending(
        reload(demo), buyLimit.value().id, TradingEngine::PendingChange{QStringLiteral("1.09600"), QStringLiteral("1.09100"), QString()});
    ASSERT_TRUE(moved.ok()) << moved.refusal().message.toStdString();
    EXPECT_EQ(*order(buyLimit.value().id).pendingPrice, money("1.096"));
    EXPECT_EQ(*order(buyLimit.value().id).sl, money("1.091"));
    EXPECT_FALSE(order(buyLimit.value().id).tp); // left out: none

    // A buy limit waits for the ask to fall to its price: 1.09602 is still two ticks above
    // 1.09600, even though the bid is already below it.
    setBid("EURUSD", "1.09590"); // ask 1.09602: both wait
    EXPECT_EQ(order(buyLimit.value().id).status, OrderStatus::Pending);
    EXPECT_EQ(order(sellStop.value().id).status, OrderStatus::Pending);

    setBid("EURUSD", "1.09580"); // ask 1.09592: the buy limit fills, at the market
    EXPECT_EQ(order(buyLimit.value().id).status, OrderStatus::Open);
    // Filled at the ask of 1.09592, a little better than the 1.09600 asked for. The stop loss of
    // the waiting order carries over to the open position.
    EXPECT_EQ(*order(buyLimit.value().id).openPrice, money("1.09592"));
    EXPECT_EQ(*order(buyLimit.value().id).sl, money("1.091"));
    EXPECT_EQ(order(sellStop.value().id).status, OrderStatus::Pending);

    // The bid has jumped past 1.09500, so the sell stop opens at 1.09490, a little worse than its
    // price. The buy opened before stays, as its stop loss is at 1.09100.
    setBid("EURUSD", "1.09490"); // the sell stop fills at the bid
    EXPECT_EQ(order(sellStop.value().id).status, OrderStatus::Open);
    EXPECT_EQ(*order(sellStop.value().id).openPrice, money("1.0949"));

    EXPECT_TRUE(engine().cancelPending(reload(demo), sellLimit.value().id).ok());
    EXPECT_EQ(order(sellLimit.value().id).status, OrderStatus::Cancelled);
    // Once cancelled, the order is no longer found as a waiting one, so a second cancel is
    // refused.
    EXPECT_EQ(engine().cancelPending(reload(demo), sellLimit.value().id).refusal().code, terms::kOrderNotFound);

    // This bid also reaches the 1.10500 of the sell limit cancelled above. That it stays cancelled
    // shows that ended orders are not filled by later prices.
    setBid("EURUSD", "1.10500"); // ask 1.10512
    EXPECT_EQ(order(buyStop.value().id).status, OrderStatus::Open);
    EXPECT_EQ(*order(buyStop.value().id).openPrice, money("1.10512"));
    EXPECT_EQ(order(sellLimit.value().id).status, OrderStatus::Cancelled);
}

TEST_F(TradingEngineTest, MarginCallWarnsOnceAndStopOutClosesTheWorstPositionFirst) {
    const User user = makeUser();
    const TradeAccount live = openAccount(user, AccountType::Live);
    // The money is booked in the store, so the copy held here is out of date from now on; the
    // orders below use reload(live).
    deposit(live, "1000");
    setBid("XAUUSD", "2000.00"); // ask 2000.30
    setBid("EURUSD", "1.10000");
    const TradeOutcome<TradeOrder> gold = buy(reload(live), "XAUUSD", "0.4");
    const TradeOutcome<TradeOrder> euro = buy(reload(live), "EURUSD", "0.01");
    ASSERT_TRUE(gold.ok() && euro.ok());
    EXPECT_EQ(capitalOf(live).margin, money("811.1212")); // 800.12 + 11.0012

    // Gold -214.80, euro -0.19: equity 785.01, 96.78 % of the margin.
    setBid("XAUUSD", "1995.00");
    // Gold: (1995.00 - 2000.30) x 40 = -212, less 2.80 commission; euro: -0.12 - 0.07. 785.01 /
    // 811.1212 gives 96.78 %. At this level the account is marked as warned and nothing is closed
    // yet, which is why the price falls in two steps.
    EXPECT_TRUE(reload(live).marginCallSent);
    EXPECT_EQ(capitalOf(live).marginLevel, money("96.78"));
    EXPECT_EQ(order(gold.value().id).status, OrderStatus::Open);

    // Gold -614.80: equity 385.01, 47.47 %: gold goes, the euro stays.
    setBid("XAUUSD", "1985.00");
    // Gold carries by far the larger loss, so it is closed first. That alone lifts the level far
    // enough, and the euro position is spared.
    EXPECT_EQ(order(gold.value().id).status, OrderStatus::Closed);
    EXPECT_EQ(order(euro.value().id).status, OrderStatus::Open);
    const TradeDeal stopOut = dealsOf(live).first();
    EXPECT_EQ(stopOut.closeType, "STOP_OUT");
    EXPECT_EQ(stopOut.profit, money("-612"));
    EXPECT_EQ(stopOut.commission, money("2.8"));
    // The reason records the level that set off the stop-out, 385.01 / 811.1212, not the one after
    // it.
    EXPECT_EQ(stopOut.closeReason, "Stop out at margin level 47.47%");
    // 1000 - 612 - 2.80. The euro's -0.19 is still floating and so not in the balance.
    EXPECT_EQ(reload(live).balance, money("385.2"));
    // Back above the call: the warning may come again later.
    EXPECT_FALSE(reload(live).marginCallSent);
    // Equity of 385.01 over the euro's margin alone, 11.0012.
    EXPECT_EQ(capitalOf(live).marginLevel, money("3499.71"));
}

TEST_F(TradingEngineTest, AStopOutAfterAGapLeavesNoNegativeBalance) {
    const User user = makeUser();
    const TradeAccount live = openAccount(user, AccountType::Live);
    deposit(live, "1000");
    setBid("XAUUSD", "2000.00"); // ask 2000.30
    const TradeOutcome<TradeOrder> gold = buy(reload(live), "XAUUSD", "0.4");
    ASSERT_TRUE(gold.ok());

    // The price gaps 100 below the opening: -4012.00 and 2.80 commission on 1000.
    setBid("XAUUSD", "1900.00");
    EXPECT_EQ(order(gold.value().id).status, OrderStatus::Closed);
    EXPECT_EQ(dealsOf(live).first().closeType, "STOP_OUT");
    EXPECT_EQ(reload(live).balance, ExactDecimal());
    const QList<sandbox::FundFlow> flows = store().fundFlows(live.id, 0, 0, 0, 10);
    // Deposit, close and protection. The loss is booked in full and the shortfall is then made
    // good by a flow of its own, so the history adds up to the balance: 1000 - 4014.8 + 3014.8 =
    // 0.
    ASSERT_EQ(flows.size(), 3);
    EXPECT_EQ(flows.at(0).type, "NEGATIVE_BALANCE_PROTECTION");
    EXPECT_EQ(flows.at(0).amount, money("3014.8"));
    EXPECT_EQ(flows.at(0).desc, "Negative balance of -3014.80 USD reset to zero after the stop-out");
    EXPECT_EQ(flows.at(1).amount, money("-4014.8"));
    EXPECT_EQ(capitalOf(live).equity, ExactDecimal());

    // Once is enough: further prices book nothing more.
    setBid("XAUUSD", "1890.00");
    // With the position closed and the balance at zero there is nothing left to settle, so the
    // flows must stay at three.
    EXPECT_EQ(store().fundFlows(live.id, 0, 0, 0, 10).size(), 3);
    EXPECT_EQ(reload(live).balance, ExactDecimal());
}

TEST_F(TradingEngineTest, PendingOrderThatFindsNoFreeMarginIsCancelled) {
    const TradeAccount live = openAccount(makeUser(), AccountType::Live);
    deposit(live, "100");
    setBid("XAUUSD", "2000.00");
    // 0.04 x 100 x 1990.00 / 100 = 79.60 of margin: free now.
    const TradeOutcome<TradeOrder> waiting = pending(reload(live), true, "1990.00", "", "", "0.04", "XAUUSD");
    ASSERT_TRUE(waiting.ok()) << waiting.refusal().message.toStdString();
    // 0.06 lots would need 119.40 of margin against the 100 on the account, so this one is refused
    // at the placing.
    EXPECT_EQ(pending(reload(live), true, "1990.00", "", "", "0.06", "XAUUSD").refusal().code, terms::kInsufficientMargin);
    // The waiting order needs margin when it is placed but does not hold it: were 79.60 set aside,
    // these 40.006 would not fit into the remaining 20.40.
    const TradeOutcome<TradeOrder> other = buy(reload(live), "XAUUSD", "0.02"); // 40.006 of margin
    ASSERT_TRUE(other.ok());
    // The open position now floats at -22.60 - 0.14, which leaves 77.26 of equity and 37.254 of
    // free margin. The waiting order is checked again at the moment of its fill.
    setBid("XAUUSD", "1989.00"); // ask 1989.30: reached, but 79.572 of margin is not free any more
    const TradeOrder cancelled = order(waiting.value().id);
    EXPECT_EQ(cancelled.status, OrderStatus::Cancelled);
    // The order ends with a reason of its own, which tells it apart from one cancelled by the
    // user, and the position that uses the margin is not touched.
    EXPECT_EQ(cancelled.endReason, "NO_MARGIN");
    EXPECT_EQ(order(other.value().id).status, OrderStatus::Open);
}

TEST_F(TradingEngineTest, CouponPositionsRiskTheCouponNotTheAccount) {
    const User user = makeUser();
    const TradeAccount demo = openAccount(user, AccountType::Demo);
    const qint64 week = QDateTime::currentMSecsSinceEpoch() + 7LL * 24 * 3600 * 1000;
    // Inserts a 10 dollar coupon for the user that is ready for use, dated a week from now. The
    // record goes in with id 0; the orders below name the coupon by the id in the record that
    // comes back.
    const auto grant = [&] {
        return store().insertCoupon(sandbox::TradeCoupon{0, user.id, QStringLiteral("10 USD"), money("10"),
                                                         sandbox::CouponStatus::ToUse, week});
    };
    const std::optional<sandbox::TradeCoupon> first = grant();
    const std::optional<sandbox::TradeCoupon> second = grant();
    ASSERT_TRUE(first && second);
    setBid("EURUSD", "1.10000");

    const TradeOutcome<TradeOrder> losing = buy(demo, "EURUSD", "0.1", "", "", QString::number(first->id));
    ASSERT_TRUE(losing.ok()) << losing.refusal().message.toStdString();
    EXPECT_TRUE(order(losing.value().id).isVoucher());
    EXPECT_EQ(order(losing.value().id).voucherNo, QStringLiteral("VC%1").arg(first->id));
    // Opening the position uses the coupon up, so the second order with the same id is refused
    // instead of risking the 10 dollars twice.
    EXPECT_EQ(store().coupon(first->id)->status, sandbox::CouponStatus::Used);
    EXPECT_EQ(buy(demo, "EURUSD", "0.1", "", "", QString::number(first->id)).refusal().code, terms::kBadRequest);
    // Its loss is not the account's, and it holds none of the account's margin.
    EXPECT_EQ(capitalOf(demo).margin, ExactDecimal());
    // The position already stands at -1.90 from spread and commission, and yet the account's
    // equity is the full 100000.
    EXPECT_EQ(capitalOf(demo).equity, money("100000"));

    // -0.00093 x 10000 = -9.30 and 0.70 commission: the coupon's 10.00 are used up.
    setBid("EURUSD", "1.09919");
    // The result has come to exactly -10.00, and reaching the coupon's amount is enough for the
    // broker to close. The balance shows neither the loss nor the commission.
    EXPECT_EQ(order(losing.value().id).status, OrderStatus::Closed);
    EXPECT_EQ(dealsOf(demo).first().closeType, "STOP_OUT");
    EXPECT_EQ(reload(demo).balance, money("100000"));

    setBid("EURUSD", "1.10000");
    const TradeOutcome<TradeOrder> winning = buy(demo, "EURUSD", "0.1", "", "", QString::number(second->id));
    ASSERT_TRUE(winning.ok());
    setBid("EURUSD", "1.10212"); // +20.00, less 0.70
    // A gain, unlike a loss, does count for the account while it floats, after the commission.
    EXPECT_EQ(capitalOf(demo).floatingProfit, money("19.3"));
    // 0.05 would be a valid part of an ordinary position of 0.1 lots. One opened with a coupon can
    // be closed in full only.
    EXPECT_EQ(engine().closePosition(reload(demo), winning.value().id, QStringLiteral("0.05")).refusal().code,
              terms::kInvalidVolume);
    ASSERT_TRUE(engine().closePosition(reload(demo), winning.value().id, QString()).ok());
    EXPECT_EQ(reload(demo).balance, money("100019.3"));
}

TEST_F(TradingEngineTest, AccountsThatMayNotTradeAndLimitsOfTheDemo) {
    const User user = makeUser();
    const TradeAccount demo = openAccount(user, AccountType::Demo);
    setBid("EURUSD", "1.10000");
    // Fills the demo's allowance for one kind of contract with two symbols in turn, so the limit
    // is seen to count the category and not the single symbol.
    for (int i = 0; i < terms::kDemoPositionsPerCategory; ++i)
        ASSERT_TRUE(buy(demo, i % 2 ? "EURUSD" : "GBPUSD", "0.01").ok()) << i;
    // A third currency pair is refused although none is held in it, and a pending order is held to
    // the same limit as a market order.
    EXPECT_EQ(buy(demo, "USDJPY", "0.01").refusal().code, terms::kContractTypeLimit);
    EXPECT_EQ(pending(demo, true, "1.09000").refusal().code, terms::kContractTypeLimit);
    EXPECT_TRUE(buy(demo, "XAUUSD", "0.01").ok()); // another kind of contract

    // Sets the end of the demo a millisecond into the past straight in the store, so the test does
    // not have to wait for it.
    TradeAccount expired = reload(demo);
    expired.expireTime = QDateTime::currentMSecsSinceEpoch() - 1;
    ASSERT_TRUE(store().updateAccount(expired));
    // Gold is used because the currencies are already at their limit, so this refusal can come
    // from the expiry alone.
    EXPECT_EQ(buy(reload(demo), "XAUUSD", "0.01").refusal().code, terms::kAccountNotUsable);
    // Closing stays possible.
    const QList<TradeOrder> held = store().ordersOf(demo.id, OrderStatus::Open);
    EXPECT_TRUE(engine().closePosition(reload(demo), held.first().id, QString()).ok());
    EXPECT_TRUE(server().tradingAccounts().extendDemo(reload(demo)).ok());
    EXPECT_TRUE(buy(reload(demo), "XAUUSD", "0.01").ok());

    // A live account trades once the identity is approved.
    const sandbox::TradeOutcome<TradeAccount> live = server().tradingAccounts().open(user.id, QStringLiteral("LIVE"), QString());
    ASSERT_TRUE(live.ok());
    // Money is paid in before the approval, so a lack of funds is not what stops the first order.
    // 5000 covers 0.01 lots at 11.0012 of margin but not 5 lots at 5500.60.
    deposit(live.value(), "5000");
    EXPECT_TRUE(engine().isUnderReview(live.value()));
    EXPECT_EQ(buy(reload(live.value()), "EURUSD", "0.01").refusal().code, terms::kAccountNotUsable);
    approveIdentity(user.id);
    EXPECT_TRUE(buy(reload(live.value()), "EURUSD", "0.01").ok());
    // ... with as many positions as the margin allows.
    EXPECT_EQ(buy(reload(live.value()), "EURUSD", "5").refusal().code, terms::kInsufficientMargin);

    // The step and the bounds belong to the symbol: 0.05 is refused for AAPL, though currencies
    // trade in hundredths of a lot. 51 lots of EURUSD would also be far beyond the margin, but the
    // answer names the volume, so that check comes before the one on margin.
    const struct {
        const char* symbol;
        const char* lots;
    } badLots[] = {{"EURUSD", "0.001"}, {"EURUSD", "51"}, {"EURUSD", "0.015"}, {"AAPL", "0.05"}, {"EURUSD", "x"}};
    for (const auto& b : badLots)
        EXPECT_EQ(buy(reload(live.value()), b.symbol, b.lots).refusal().code, terms::kInvalidVolume) << b.symbol << b.lots;
    EXPECT_EQ(buy(reload(live.value()), "NOPE", "0.01").refusal().code, terms::kBadRequest);

    // Comes last because the symbol stays shut from here on. A closed market blocks closing as
    // well as opening, unlike the expired demo above, which could still close.
    server().market().setOpenOverride(QStringLiteral("EURUSD"), false);
    EXPECT_EQ(buy(reload(live.value()), "EURUSD", "0.01").refusal().code, terms::kMarketClosed);
    const QList<TradeOrder> liveHeld = store().ordersOf(live.value().id, OrderStatus::Open);
    EXPECT_EQ(engine().closePosition(reload(live.value()), liveHeld.first().id, QString()).refusal().code, terms::kMarketClosed);
}

TEST_F(TradingEngineTest, RolloversBookSwapsPerNightOntoOpenPositions) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    setBid("EURUSD", "1.10000");
    setBid("BTCUSD", "43000.00");
    const TradeOutcome<TradeOrder> euro = buy(demo, "EURUSD", "0.1");
    const TradeOutcome<TradeOrder> coin = sell(demo, "BTCUSD", "0.1");
    ASSERT_TRUE(euro.ok() && coin.ok());
    // 22:00 UTC on the given day. rollover() is handed the moment to book for, so the test can
    // pick its weekdays without waiting for them.
    const auto at = [](int year, int month, int day) {
        return QDateTime(QDate(year, month, day), QTime(22, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    };
    // A Saturday: currencies do not roll over, coins do.
    const qint64 saturday = at(2040, 6, 2);
    // The swap depends on the weekday, so a wrongly picked date should fail here and not further
    // down as a puzzling amount.
    ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(saturday, QTimeZone::utc()).date().dayOfWeek(), Qt::Saturday);
    // The result is the number of positions charged: the coin alone on a Saturday, both on the
    // Wednesday.
    EXPECT_EQ(engine().rollover(saturday), 1);
    EXPECT_EQ(order(euro.value().id).storagePerLot, ExactDecimal());
    EXPECT_EQ(order(coin.value().id).storagePerLot, money("-25"));
    // A Wednesday counts three nights: -6.5 x 3 a lot.
    const qint64 wednesday = at(2040, 6, 6);
    ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(wednesday, QTimeZone::utc()).date().dayOfWeek(), Qt::Wednesday);
    EXPECT_EQ(engine().rollover(wednesday), 2);
    EXPECT_EQ(order(euro.value().id).storagePerLot, money("-19.5"));
    // The coin is charged every night of the week, so its Wednesday adds one night of -25 and not
    // three.
    EXPECT_EQ(order(coin.value().id).storagePerLot, money("-50"));

    // 0.1 lots: -1.95 of swap in the floating result and in the deal.
    const std::optional<sandbox::PositionValue> v = engine().value(order(euro.value().id), reload(demo), engine().pricesNow());
    // The swap is kept per lot and scaled by the volume when the position is valued: -19.5 x 0.1 =
    // -1.95.
    ASSERT_TRUE(v);
    EXPECT_EQ(v->storage, money("-1.95"));
    // Price result, commission and swap together give -3.85, and the close books that same sum
    // onto the balance.
    EXPECT_EQ(v->profit, money("-1.2") - money("0.7") - money("1.95"));
    const TradeOutcome<TradeDeal> closed = engine().closePosition(reload(demo), euro.value().id, QString());
    ASSERT_TRUE(closed.ok());
    EXPECT_EQ(closed.value().storage, money("-1.95"));
    EXPECT_EQ(reload(demo).balance, money("100000") + money("-1.2") - money("0.7") - money("1.95"));
}

TEST_F(TradingEngineTest, LeverageLowersOnlyWithoutPositionsAndMovesTheMargins) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    sandbox::TradingAccounts& accounts = server().tradingAccounts();
    EXPECT_EQ(demo.leverage, terms::kDefaultLeverage);
    // Lowering is allowed while the account holds no position.
    ASSERT_TRUE(accounts.setLeverage(demo, QStringLiteral("50")).ok());
    setBid("EURUSD", "1.10000");
    setBid("XAUUSD", "2000.00");
    const TradeOutcome<TradeOrder> euro = buy(reload(demo), "EURUSD", "0.1");
    const TradeOutcome<TradeOrder> gold = buy(reload(demo), "XAUUSD", "0.01");
    ASSERT_TRUE(euro.ok() && gold.ok());
    // Half the leverage, twice the margin: 110.012 and 20.003 at 1:100 become 220.024 and 40.006
    // here.
    EXPECT_EQ(capitalOf(demo).margin, money("220.024") + money("40.006"));

    // Going down to 20 would raise the margin of the open positions, so it is refused with a code
    // of its own. 300 gets the plain bad request, which sets a value that cannot be chosen apart
    // from one that cannot be chosen now.
    const sandbox::TradeOutcome<TradeAccount> lower = accounts.setLeverage(reload(demo), QStringLiteral("20"));
    ASSERT_FALSE(lower.ok());
    EXPECT_EQ(lower.refusal().code, terms::kLeverageRefused);
    EXPECT_EQ(accounts.setLeverage(reload(demo), QStringLiteral("300")).refusal().code, terms::kBadRequest);
    ASSERT_TRUE(accounts.setLeverage(reload(demo), QStringLiteral("100")).ok());
    // Raising is allowed with positions open and takes effect on them at once: margins are worked
    // out from the account's present leverage, not from the one at the opening.
    EXPECT_EQ(capitalOf(demo).margin, money("110.012") + money("20.003"));
}

TEST_F(TradingEngineTest, DemoFundsResetOnlyWithoutPositionsAndBelowTheLimit) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    sandbox::TradingAccounts& accounts = server().tradingAccounts();
    setBid("EURUSD", "1.10000");
    EXPECT_EQ(accounts.resetDemo(demo, true).refusal().code, terms::kBadRequest); // equity 100000
    // A negative deposit takes money out. It leaves 40000, so the next refusal is due to the open
    // position and no longer to the equity.
    deposit(demo, "-60000");
    const TradeOutcome<TradeOrder> open = buy(reload(demo), "EURUSD", "0.1");
    ASSERT_TRUE(open.ok());
    EXPECT_EQ(accounts.resetDemo(reload(demo), true).refusal().code, terms::kBadRequest); // a position is open
    ASSERT_TRUE(engine().closePosition(reload(demo), open.value().id, QString()).ok());
    // A waiting order does not stand in the way of a reset, as an open position does; the reset
    // cancels it.
    const TradeOutcome<TradeOrder> waiting = pending(reload(demo), true, "1.09000");
    ASSERT_TRUE(waiting.ok());

    // Keeping the history: the difference is booked.
    const ExactDecimal before = reload(demo).balance;
    ASSERT_TRUE(accounts.resetDemo(reload(demo), true).ok());
    EXPECT_EQ(reload(demo).balance, money("100000"));
    EXPECT_EQ(order(waiting.value().id).status, OrderStatus::Cancelled);
    // The close before cost 1.20 and 0.70, so the balance was 39998.10 and the flow booked is
    // 60001.90, not the full 100000.
    EXPECT_EQ(store().fundFlows(demo.id, 0, 0, 0, 1).first().amount, money("100000") - before);
    // The deal made before the reset is still there.
    EXPECT_EQ(dealsOf(demo).size(), 1);

    // Dropping it: no deal and one fund flow are left.
    deposit(reload(demo), "-60000");
    ASSERT_TRUE(accounts.resetDemo(reload(demo), false).ok());
    EXPECT_TRUE(dealsOf(demo).isEmpty());
    const QList<sandbox::FundFlow> flows = store().fundFlows(demo.id, 0, 0, 0, 10);
    // The history starts over as it does for a new account: a single flow with the whole starting
    // amount, not the difference.
    ASSERT_EQ(flows.size(), 1);
    EXPECT_EQ(flows.first().amount, money("100000"));
    const TradeAccount live = openAccount(makeUser(), AccountType::Live);
    // A live account is refused outright, whatever it holds.
    EXPECT_EQ(accounts.resetDemo(live, false).refusal().code, terms::kBadRequest);
}

TEST_F(TradingEngineTest, ACloseTheDatabaseRefusesLeavesNothingHalfDone) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    setBid("EURUSD", "1.10000");
    const TradeOutcome<TradeOrder> position = buy(demo, "EURUSD", "0.1", "1.09000");
    ASSERT_TRUE(position.ok());
    setBid("EURUSD", "1.10500");
    // The last step of a close, the fund flow, is refused.
    sandbox::SandboxDatabase& db = store().database();
    // The trigger makes the insert of the fund flow fail inside the database. It is a temporary
    // one, so it exists for this connection and not in the stored schema.
    ASSERT_TRUE(db.execute(QStringLiteral("CREATE TEMP TRIGGER refuse_flows BEFORE INSERT ON trade_fund_flows"
                                          " BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // Half of the position, so that a volume already reduced to 0.05 would show up below if the
    // steps before the failing one had been kept.
    const TradeOutcome<TradeDeal> refused = engine().closePosition(reload(demo), position.value().id, QStringLiteral("0.05"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.refusal().code, 500);
    // So is the broker's own close at the stop.
    setBid("EURUSD", "1.08990");
    // Both attempts must have left nothing: no deal, the order open with its full volume, and the
    // balance as it was.
    EXPECT_TRUE(dealsOf(demo).isEmpty());
    EXPECT_EQ(order(position.value().id).status, OrderStatus::Open);
    EXPECT_EQ(order(position.value().id).volume, money("0.1"));
    EXPECT_EQ(reload(demo).balance, money("100000"));

    // Once the database takes it, the next price move closes it at the stop.
    ASSERT_TRUE(db.execute(QStringLiteral("DROP TRIGGER refuse_flows")));
    // The failed close was not marked as done, so the stop is found reached again. The deal takes
    // the price of this move: (1.08980 - 1.10012) x 10000 = -103.20.
    setBid("EURUSD", "1.08980");
    ASSERT_EQ(dealsOf(demo).size(), 1);
    EXPECT_EQ(dealsOf(demo).first().closeType, "SL");
    EXPECT_EQ(order(position.value().id).status, OrderStatus::Closed);
    EXPECT_EQ(reload(demo).balance, money("100000") + dealsOf(demo).first().profit - money("0.7"));
}

TEST_F(TradingEngineTest, BookingsGoOntoTheStoredBalanceWhateverCopyTheCallerHolds) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo); // this copy never changes
    setBid("EURUSD", "1.10000");
    const TradeOutcome<TradeOrder> first = buy(demo, "EURUSD", "0.1");
    const TradeOutcome<TradeOrder> second = buy(demo, "EURUSD", "0.1");
    ASSERT_TRUE(first.ok() && second.ok());
    setBid("EURUSD", "1.10512"); // each: +50.00, less 0.70
    // Both closes get the copy that still says 100000. Had the engine written that copy's balance
    // plus the result, the second close would have wiped out the first and left 100049.3.
    ASSERT_TRUE(engine().closePosition(demo, first.value().id, QString()).ok());
    ASSERT_TRUE(engine().closePosition(demo, second.value().id, QString()).ok());
    EXPECT_EQ(reload(demo).balance, money("100098.6"));
    // Account settings written from an old copy keep the balance as well.
    ASSERT_TRUE(server().tradingAccounts().setLeverage(demo, QStringLiteral("50")).ok());
    ASSERT_TRUE(server().tradingAccounts().extendDemo(demo).ok());
    EXPECT_EQ(reload(demo).balance, money("100098.6"));
    // extendDemo() was also given the old copy, which holds the leverage from before the change.
    // The 50 survives, so the call did not write the copy's leverage back.
    EXPECT_EQ(reload(demo).leverage, 50);
}

// A check that throws half-way (a listener of the closes, here) leaves the server checking
// at the next price move: stops still close positions.
TEST_F(TradingEngineTest, ACheckThatThrowsLeavesTheNextPriceMoveCheckingAgain) {
    const TradeAccount demo = openAccount(makeUser(), AccountType::Demo);
    setBid("EURUSD", "1.10000");
    // The two stops lie apart, so that the first price move reaches one of them and leaves the
    // other for the move after the exception.
    const TradeOutcome<TradeOrder> first = buy(demo, "EURUSD", "0.1", "1.09600");
    const TradeOutcome<TradeOrder> second = buy(demo, "EURUSD", "0.1", "1.09000");
    ASSERT_TRUE(first.ok() && second.ok());
    bool thrown = false;
    // The connection is direct, so the listener runs inside the price move and its exception comes
    // out of setBid(). It throws on the first close alone, and it holds a reference to the local
    // flag, so it must be disconnected before the test ends.
    const QMetaObject::Connection listener = QObject::connect(&engine(), &TradingEngine::positionClosed, [&thrown](qint64) {
        if (thrown)
            return;
        thrown = true;
        throw std::runtime_error("a listener failed");
    });
    // The close at the first stop throws in the middle of the check.
    EXPECT_THROW(setBid("EURUSD", "1.09590"), std::runtime_error);
    EXPECT_TRUE(thrown);
    // The close is already stored when the listeners are told, so the exception does not undo it.
    EXPECT_EQ(order(first.value().id).status, OrderStatus::Closed);
    QObject::disconnect(listener);

    // Had the exception left a check marked as still running, this move would be skipped and the
    // second position would stay open below its stop of 1.09000.
    setBid("EURUSD", "1.08990");
    EXPECT_EQ(order(second.value().id).status, OrderStatus::Closed) << "the stop loss is still watched";
    ASSERT_FALSE(dealsOf(demo).isEmpty());
    EXPECT_EQ(dealsOf(demo).first().closeType, "SL");
}

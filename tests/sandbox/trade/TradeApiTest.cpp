// The trading endpoints spoken to as the app speaks (encrypted bodies, the bearer token),
// the answers and fields its Parts read, and the per-user topic of trade results.

#include "TradeFixture.h"

#include "platform/network/StompClient.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace terms = sandbox::broker_terms;

namespace {

// Drives the sandbox's trading API over HTTP, and the user's message topic over STOMP, and
// compares the answers with exact texts and codes. A test makes its user, often through trader(),
// which also opens an account; as() then sends requests with that account's id and token, and
// data() or list() unwraps the answer. Prices are pinned with setBid() before orders are placed,
// because open prices, margins and results are checked to the last digit. Back-office actions go
// through control(), and a few checks read the server's own objects directly.
class TradeApiTest : public trade_test::TradeFixture {
protected:
    // A signed-in user with an account of the type, opened over the API.
    struct Trader {
        User user;
        // Kept as text, as the API answers it. It is empty when opening the account failed.
        QString accountId;
    };
    // For a live account the identity is approved before the account is opened, so that tests can
    // trade on it at once: a live account opened without approval starts under review. Demo
    // accounts skip this step.
    Trader trader(const char* type) {
        const User user = makeUser();
        if (QLatin1String(type) == QLatin1String("LIVE"))
            approveIdentity(user.id);
        const QJsonObject made = call("POST", "/trade/account/open", {{"accountType", type}}, user.token);
        // An EXPECT and not an ASSERT: a function that returns a value can't use ASSERT, so on
        // failure the test goes on with an empty accountId and the server's message is in the log.
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        return Trader{user, made.value("data").toObject().value("accountId").toString()};
    }
    // The parameters are taken by value, so adding the account id leaves the caller's map as it
    // was. The id is inserted last and replaces an accountId the caller may have given.
    QJsonObject as(const Trader& t, const QByteArray& method, const QString& path, QVariantMap params = {}) {
        params.insert(QStringLiteral("accountId"), t.accountId);
        return call(method, path, params, t.user.token);
    }
    // A missing or differently typed "data" gives an empty object, and fields read from it give
    // empty texts, zeros or false. A refused call thus shows up as failed comparisons, not as a
    // crash.
    QJsonObject data(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toObject(); }
    QJsonArray list(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toArray(); }
    // Opens a market order on EURUSD and returns its id as text. The price sent, 1.10012, is the
    // ask that belongs to a bid of 1.10000 with the 12-point spread, so callers set that bid
    // first.
    QString openMarket(const Trader& t, const char* direction, const char* volume, const QVariantMap& extra = {}) {
        QVariantMap params{{"symbol", "EURUSD"}, {"direction", direction}, {"volume", volume}, {"price", "1.10012"}};
        // Entries in extra replace defaults of the same name, so a caller can add a stop or a
        // coupon or override a value set above.
        params.insert(extra);
        const QJsonObject answer = as(t, "POST", "/trade/order/open", params);
        EXPECT_EQ(code(answer), 200) << answer.value("msg").toString().toStdString();
        return QString::number(data(answer).value("orderId").toInteger());
    }
    // Comparing the full sorted list of keys fails on a missing field and on an added one alike.
    // Expected lists must therefore be written in alphabetical order.
    static QStringList keysOf(const QJsonObject& object) {
        QStringList keys = object.keys();
        keys.sort();
        return keys;
    }
};

} // namespace

// Follows one user from having no accounts to a demo and a live one, then reads the same accounts
// through the capital, leverage and market endpoints. The later parts rely on the earlier ones:
// the live account keeps its leverage of 50, the demo its default of 100.
TEST_F(TradeApiTest, AccountsAndCapitalAnswerAsTheAppReadsThem) {
    const User user = makeUser();
    EXPECT_EQ(code(call("GET", "/trade/account/list")), terms::kSignIn);
    EXPECT_TRUE(list(call("GET", "/trade/account/list", {}, user.token)).isEmpty());

    // Taken before the request, so the expiry is at least this time plus the demo lifetime however
    // long the call takes.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const QJsonObject demo = data(call("POST", "/trade/account/open", {{"accountType", "DEMO"}}, user.token));
    EXPECT_EQ(keysOf(demo), QStringList({"accountId", "accountType", "expireTime", "groupId", "leverage", "mtId", "underReview"}));
    EXPECT_EQ(demo.value("accountType").toString(), "DEMO");
    EXPECT_EQ(demo.value("groupId").toString(), "DEMO");
    EXPECT_EQ(demo.value("leverage").toInt(), 100);
    EXPECT_FALSE(demo.value("underReview").toBool());
    EXPECT_FALSE(demo.value("mtId").toString().isEmpty());
    EXPECT_GE(demo.value("expireTime").toInteger(), before + terms::kDemoLifetimeMs);
    // One demo account per user: the second request is refused although it is well formed.
    EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "DEMO"}}, user.token)), terms::kBadRequest);
    // A leverage of 300 is refused outright, not lowered to an allowed one. No account is left
    // behind, since the live account can still be opened below and the list then holds two.
    EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "LIVE"}, {"leverage", "300"}}, user.token)),
              terms::kBadRequest);
    EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "MT4"}}, user.token)), terms::kBadRequest);

    // A live account is under review until the identity is approved.
    const QJsonObject live = data(call("POST", "/trade/account/open", {{"accountType", "LIVE"}, {"leverage", "50"}}, user.token));
    EXPECT_TRUE(live.value("underReview").toBool());
    EXPECT_EQ(live.value("groupId").toString(), "STANDARD");
    // Before a decision on the identity the field is absent, not empty or "PENDING", so a reader
    // has to test for its presence.
    EXPECT_FALSE(data(call("GET", "/user/info/identity/status", {}, user.token)).contains("status"));
    EXPECT_TRUE(data(call("GET", "/trade/account/open/info", {}, user.token)).value("underReview").toBool());
    // The approval is given to the user, yet it also ends the review of the live account that is
    // already open, as the list and the open info show next.
    EXPECT_EQ(code(control("POST", "trade/identity", {{"userId", user.id}, {"status", "APPROVED"}, {"name", "Ann Lee"}})), 200);
    EXPECT_EQ(data(call("GET", "/user/info/identity/status", {}, user.token)).value("status").toString(), "APPROVED");
    const QJsonArray accounts = list(call("GET", "/trade/account/list", {}, user.token));
    // The size is asserted first because at(1) below needs a second element. The accounts come in
    // the order they were opened, so the live one is second.
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_FALSE(accounts.at(1).toObject().value("underReview").toBool());
    const QJsonObject info = data(call("GET", "/trade/account/open/info", {}, user.token));
    EXPECT_EQ(info.value("name").toString(), "Ann Lee");
    EXPECT_EQ(info.value("mobile").toString(), "44-7700900001");
    EXPECT_EQ(info.value("email").toString(), "trader1@example.com");
    EXPECT_FALSE(info.value("underReview").toBool());

    const QString demoId = demo.value("accountId").toString();
    const QString liveId = live.value("accountId").toString();
    const QJsonObject capital = data(call("GET", "/trade/account/capital", {{"accountId", demoId}}, user.token));
    // The key "creadit" is spelled this way in the answer, and a corrected spelling on one side
    // alone would break the reading of it.
    EXPECT_EQ(keysOf(capital), QStringList({"balance", "cashBonusBalance", "cashBonusDescContent", "cashBonusUseRuleTips",
                                           "creadit", "equity", "floatProfitLoss", "freeMargin", "margin", "marginLevel"}));
    // The amounts have two formats: balance and credit carry two decimals, while equity, free
    // margin and margin drop trailing zeros. They are compared as text, so a change of format
    // fails here even when the value stays equal.
    EXPECT_EQ(capital.value("balance").toString(), "100000.00");
    EXPECT_EQ(capital.value("creadit").toString(), "0.00");
    EXPECT_EQ(capital.value("equity").toString(), "100000");
    EXPECT_EQ(capital.value("freeMargin").toString(), "100000");
    EXPECT_EQ(capital.value("margin").toString(), "0");
    // With no position open the margin is 0 and the level has no divisor; the answer is then a
    // plain "0".
    EXPECT_EQ(capital.value("marginLevel").toString(), "0");

    // Another user's account is nobody's to this user.
    const User other = makeUser();
    // A foreign account and a missing accountId get the same code, so the answer does not tell a
    // caller that the account exists.
    EXPECT_EQ(code(call("GET", "/trade/account/capital", {{"accountId", demoId}}, other.token)), terms::kBadRequest);
    EXPECT_EQ(code(call("GET", "/trade/account/capital", {}, user.token)), terms::kBadRequest);

    // Collects every option marked as current, not the first one found. Comparing the result with
    // a one-element list thus also proves that no second option is marked.
    const auto currentOf = [](const QJsonArray& options) {
        QStringList current;
        for (const QJsonValue& option : options)
            if (option.toObject().value("current").toBool())
                current << option.toObject().value("proportion").toString();
        return current;
    };
    const QJsonArray options = list(call("GET", "/trade/account/leverageList", {{"accountId", liveId}}, user.token));
    EXPECT_EQ(options.size(), 4);
    EXPECT_EQ(currentOf(options), QStringList{"50"});
    // Without an account the list still answers and marks 100, the same leverage the demo account
    // was given by default.
    EXPECT_EQ(currentOf(list(call("GET", "/trade/account/leverageList", {}, user.token))), QStringList{"100"});

    // The market answers in the account's terms: its leverage (at most the symbol's) ...
    const auto leverageOf = [&](const char* symbol, const QString& accountId) {
        // An empty accountId leaves the parameter out altogether, which asks for the symbol's
        // terms without any account.
        QVariantMap params{{"symbolCode", symbol}};
        if (!accountId.isEmpty())
            params.insert("accountId", accountId);
        return data(call("GET", "/market/symbol/newDetail", params, user.token))
            .value("symbolTradeInfoDTO").toObject().value("leverage").toInt();
    };
    EXPECT_EQ(leverageOf("EURUSD", liveId), 50);
    EXPECT_EQ(leverageOf("EURUSD", demoId), 100);
    // The lower of the two leverages counts: the account has 50 but BTCUSD allows 10, so 10 is
    // answered, whereas for EURUSD the account's 50 is the lower one.
    EXPECT_EQ(leverageOf("BTCUSD", liveId), 10);
    EXPECT_EQ(leverageOf("EURUSD", QString()), 100);
    EXPECT_EQ(data(call("GET", "/trade/symbol/info", {{"symbolCode", "XAUUSD"}, {"accountId", liveId}}, user.token))
                  .value("leverage").toInt(),
              50);
    // ... and its quote group's prices.
    setBid("EURUSD", "1.10000");
    // Moving the demo account to another group changes its quotes from the next request on. The
    // bid stays and the spread narrows.
    EXPECT_EQ(code(control("POST", "trade/account", {{"accountId", demoId}, {"groupId", "VIP"}})), 200);
    const QJsonObject price = list(call("GET", "/market/symbol/price", {{"symbolCodeList", "EURUSD"}, {"accountId", demoId}},
                                        user.token)).first().toObject();
    EXPECT_EQ(price.value("bid").toString(), "1.10000");
    // 60 % of 12 points is 7.2, which becomes 7 whole points: 1.10000 + 0.00007 = 1.10007.
    EXPECT_EQ(price.value("ask").toString(), "1.10007"); // 60 % of the 12-point spread
}

// Takes one position and one pending order through opening, changing, cancelling and partly
// closing. The bid stays at 1.10000 all along, so neither the stops nor the pending order can be
// triggered in between and every amount can be worked out by hand.
TEST_F(TradeApiTest, OrdersPositionsAndPendingOrdersOverHttp) {
    const Trader t = trader("DEMO");
    setBid("EURUSD", "1.10000");

    const QJsonObject opened = as(t, "POST", "/trade/order/open",
                                  {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}, {"price", "1.10012"},
                                   {"sl", "1.09000"}, {"tp", "1.11000"}});
    ASSERT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
    EXPECT_EQ(keysOf(data(opened)),
              QStringList({"direction", "openPrice", "orderId", "publishOrderFlag", "symbol", "volume"}));
    // What was booked, for the app to tell.
    EXPECT_EQ(data(opened).value("symbol").toString(), "EURUSD");
    EXPECT_EQ(data(opened).value("direction").toString(), "BUY");
    EXPECT_EQ(data(opened).value("volume").toString(), "0.1");
    // A buy opens at the ask: bid 1.10000 plus the 12-point spread.
    EXPECT_EQ(data(opened).value("openPrice").toString(), "1.10012");
    const qint64 orderId = data(opened).value("orderId").toInteger();

    const QJsonArray positions = list(as(t, "GET", "/trade/query/holdPositionRealtime/list"));
    ASSERT_EQ(positions.size(), 1);
    const QJsonObject p = positions.first().toObject();
    // Checks presence alone, so further fields may be added to a position without failing here.
    // The fields whose values matter are compared one by one below.
    for (const char* key : {"orderId", "symbol", "symbolDesc", "symbolCategory", "direction", "volume", "volumeSize",
                            "volumeScale", "openPrice", "currentPrice", "openTime", "sl", "tp", "profit", "storage",
                            "commission", "margin", "contractSize", "profitCurrency", "profitAskExchangeRate",
                            "profitBidExchangeRate", "tickSize", "priceScale", "limitLevel", "tradeOpen", "nextOpenTime",
                            "tradeOpenType", "publishOrderFlag"})
        EXPECT_TRUE(p.contains(QLatin1String(key))) << key;
    EXPECT_EQ(p.value("orderId").toInteger(), orderId);
    EXPECT_EQ(p.value("direction").toString(), "BUY");
    EXPECT_EQ(p.value("openPrice").toString(), "1.10012");
    // An open buy is valued at the price it would close at, which is the bid and not the ask it
    // was opened at.
    EXPECT_EQ(p.value("currentPrice").toString(), "1.10000");
    EXPECT_EQ(p.value("sl").toString(), "1.09000");
    // Already net of commission: 0.1 lots of 100000 are 10000 units, (1.10000 - 1.10012) * 10000 =
    // -1.20, and less the 0.70 commission that gives -1.9. In the closed deals the profit is given
    // before commission instead.
    EXPECT_EQ(p.value("profit").toString(), "-1.9");
    EXPECT_EQ(p.value("commission").toString(), "0.70");
    // 10000 units * 1.10012 / leverage 100 = 110.012. The value is given unrounded.
    EXPECT_EQ(p.value("margin").toString(), "110.012");
    EXPECT_EQ(p.value("limitLevel").toInt(), 10);
    EXPECT_EQ(p.value("priceScale").toInt(), 5);
    EXPECT_EQ(p.value("tradeOpenType").toString(), "NORMAL");
    EXPECT_TRUE(p.value("tradeOpen").toBool());
    // The list leaves the open reason out; the detail request below has it.
    EXPECT_FALSE(p.contains("openReason"));
    const QJsonObject detail = data(as(t, "GET", "/trade/query/holdPosition/detail", {{"orderId", orderId}}));
    EXPECT_EQ(detail.value("openReason").toString(), "Opened at the market");

    // Stops: "0" removes one; a removed stop is left out of the answers.
    const QJsonObject updated = as(t, "PUT", "/trade/order/update", {{"orderId", orderId}, {"sl", "0"}, {"tp", "1.10500"}});
    ASSERT_EQ(code(updated), 200) << updated.value("msg").toString().toStdString();
    // The stop is gone from the answer, not returned as "0" or as an empty text, and the take
    // profit sent in the same request is changed independently.
    EXPECT_FALSE(data(updated).contains("sl"));
    EXPECT_EQ(data(updated).value("tp").toString(), "1.10500");

    // A sell above the market becomes a sell limit: 1.10500 lies over the bid of 1.10000. The type
    // is worked out by the server, as the request has no field for it. An empty "sl" counts as no
    // stop.
    const QJsonObject placed = as(t, "POST", "/trade/pending/add",
                                  {{"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "0.2"}, {"pendingPrice", "1.10500"},
                                   {"sl", ""}, {"tp", "1.10000"}});
    ASSERT_EQ(code(placed), 200) << placed.value("msg").toString().toStdString();
    const qint64 pendingId = data(placed).value("orderId").toInteger();
    const QJsonObject o = list(as(t, "GET", "/trade/query/pendingRealtime/list")).first().toObject();
    for (const char* key : {"orderId", "symbol", "symbolDesc", "direction", "type", "volume", "pendingPrice", "currentPrice",
                            "tp", "time", "priceDigits", "priceScale", "tickSize", "limitLevel", "contractSize",
                            "profitAskExchangeRate", "profitBidExchangeRate", "tradeOpen", "nextOpenTime"})
        EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
    EXPECT_FALSE(o.contains("sl"));
    EXPECT_EQ(o.value("type").toString(), "SELL_LIMIT");
    EXPECT_EQ(o.value("currentPrice").toString(), "1.10000"); // a sell opens at the bid

    // A stop left out of the change is removed.
    const QJsonObject changed = as(t, "PUT", "/trade/pending/update", {{"orderId", pendingId}, {"pendingPrice", "1.10600"}, {"sl", "1.11000"}});
    ASSERT_EQ(code(changed), 200) << changed.value("msg").toString().toStdString();
    EXPECT_EQ(data(changed).value("pendingPrice").toString(), "1.10600");
    EXPECT_EQ(data(changed).value("sl").toString(), "1.11000");
    // An update of a pending order sets both stops anew. The take profit of 1.10000 given at
    // placing was not sent again, so it is dropped.
    EXPECT_FALSE(data(changed).contains("tp"));

    // The answer is filtered by symbol: EURUSD has one position and one pending order, while
    // XAUUSD gives an empty list and no error.
    const QJsonObject both = data(as(t, "GET", "/trade/query/holdingAndPending", {{"symbol", "EURUSD"}}));
    EXPECT_EQ(both.value("holding").toArray().size(), 1);
    EXPECT_EQ(both.value("pending").toArray().size(), 1);
    EXPECT_TRUE(data(as(t, "GET", "/trade/query/holdingAndPending", {{"symbol", "XAUUSD"}})).value("holding").toArray().isEmpty());

    EXPECT_EQ(code(as(t, "PUT", "/trade/pending/cancel", {{"orderId", pendingId}})), 200);
    EXPECT_TRUE(list(as(t, "GET", "/trade/query/pendingRealtime/list")).isEmpty());

    // A volume below the position's closes a part: 0.1 - 0.03 leaves 0.07 in the same list. The
    // answer names the closed part, not the remainder.
    const QJsonObject closed = as(t, "POST", "/trade/order/close", {{"orderId", orderId}, {"volume", "0.03"}, {"price", "1.1"}});
    ASSERT_EQ(code(closed), 200) << closed.value("msg").toString().toStdString();
    EXPECT_EQ(data(closed).value("volume").toString(), "0.03");
    EXPECT_EQ(list(as(t, "GET", "/trade/query/holdPositionRealtime/list")).first().toObject().value("volume").toString(), "0.07");
}

// Each table row breaks one rule on an otherwise plausible request and expects the code for that
// rule. The rows share two accounts and leave no orders behind, because all of them are refused.
TEST_F(TradeApiTest, RefusalsCarryTheCodesTheAppTellsApart) {
    const Trader demo = trader("DEMO");
    const Trader live = trader("LIVE");
    setBid("EURUSD", "1.10000");
    // With 1:100 leverage one lot at 1.10012 would need a margin of 1100.12, far above this
    // deposit. The margin row depends on the amount staying small.
    EXPECT_EQ(code(control("POST", "trade/funds", {{"accountId", live.accountId}, {"amount", "100"}})), 200);
    // Forces the market closed for this one symbol, so the closed-market row does not depend on
    // the day or hour the test runs; the EURUSD rows are unaffected.
    server().market().setOpenOverride(QStringLiteral("GBPUSD"), false);
    // For the pending row, the ask is 1.10012 and the wanted price 1.10010 is just 2 points away,
    // under the 10-point limit level. For the stop row, a sell loses when the price rises, so its
    // stop loss must lie above the market and 1.09000 is on the profit side. Lots of 0.123 are
    // finer than the volume step.
    const struct {
        const char* what;
        // Points at the two traders above, which live until the end of the test, so the table
        // holds no copies of them.
        const Trader* trader;
        const char* method;
        const char* path;
        QVariantMap params;
        int code;
    } cases[] = {
        {"margin", &live, "POST", "/trade/order/open", {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "1"}}, terms::kInsufficientMargin},
        {"closed market", &demo, "POST", "/trade/order/open", {{"symbol", "GBPUSD"}, {"direction", "BUY"}, {"volume", "0.1"}}, terms::kMarketClosed},
        {"pending too near", &demo, "POST", "/trade/pending/add",
         {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}, {"pendingPrice", "1.10010"}}, terms::kInvalidPendingPrice},
        {"stop on the wrong side", &demo, "POST", "/trade/order/open",
         {{"symbol", "EURUSD"}, {"direction", "SELL"}, {"volume", "0.1"}, {"sl", "1.09000"}}, terms::kInvalidStops},
        {"lots off the step", &demo, "POST", "/trade/order/open", {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.123"}}, terms::kInvalidVolume},
        {"no such position", &demo, "POST", "/trade/order/close", {{"orderId", "1"}}, terms::kOrderNotFound},
        {"no such pending order", &demo, "PUT", "/trade/pending/cancel", {{"orderId", "1"}}, terms::kOrderNotFound},
        {"no direction", &demo, "POST", "/trade/order/open", {{"symbol", "EURUSD"}, {"volume", "0.1"}}, terms::kBadRequest},
        {"unknown symbol", &demo, "POST", "/trade/order/open", {{"symbol", "XXX"}, {"direction", "BUY"}, {"volume", "0.1"}}, terms::kBadRequest},
    };
    for (const auto& c : cases) {
        const QJsonObject answer = as(*c.trader, c.method, QString::fromLatin1(c.path), c.params);
        EXPECT_EQ(code(answer), c.code) << c.what;
        // Besides the code there must be a message, and the row's name is printed so that a
        // failure in the loop can be traced to its case.
        EXPECT_FALSE(answer.value("msg").toString().isEmpty()) << c.what;
    }
    // Lowering the leverage with a position open: 634 and the server's message.
    ASSERT_FALSE(openMarket(demo, "BUY", "0.01").isEmpty());
    const QJsonObject lowered = as(demo, "PUT", "/trade/account/leverage", {{"leverage", "20"}});
    EXPECT_EQ(code(lowered), terms::kLeverageRefused);
    EXPECT_EQ(lowered.value("msg").toString(), "Close your open positions before lowering the leverage");
    // With the position still open the demo funds can't be reset, but the demo's expiry can be
    // renewed. The live account is refused the renewal.
    EXPECT_EQ(code(as(demo, "PUT", "/trade/account/capital/demo/reset", {{"remainHistoryTrade", "true"}})), terms::kBadRequest);
    EXPECT_EQ(code(as(demo, "PUT", "/trade/account/expireTime/demo/reset")), 200);
    EXPECT_EQ(code(as(live, "PUT", "/trade/account/expireTime/demo/reset")), terms::kBadRequest);
}

// Makes three closed deals, two by the user and the newest by the broker, and then reads them page
// by page. The unread state is asked for before and after the list, since reading the first page
// is what changes it.
TEST_F(TradeApiTest, HistoryPagesNewestFirstAndTheFirstPageMarksDealsRead) {
    const Trader t = trader("DEMO");
    setBid("EURUSD", "1.10000");
    // Each round opens at 1.10012 and closes at the bid of 1.10000, so both deals have the same
    // small loss and differ by their deal ids.
    for (int i = 0; i < 2; ++i) {
        const QString id = openMarket(t, "BUY", "0.1");
        ASSERT_EQ(code(as(t, "POST", "/trade/order/close", {{"orderId", id}})), 200);
    }
    openMarket(t, "BUY", "0.1", {{"tp", "1.10500"}});
    // A buy closes at the bid, so the take profit is reached when the bid equals it. The queries
    // below run without waiting, so the close must be done by the time this call returns.
    setBid("EURUSD", "1.10500"); // the broker closes at the take profit

    // Must come before the list request, which would already mark the deals as read. While nothing
    // has been read the last read deal is 0.
    const QJsonObject unread = data(as(t, "GET", "/trade/query/closePosition/unread"));
    EXPECT_TRUE(unread.value("haveUnread").toBool());
    EXPECT_EQ(unread.value("lastReadDealId").toInteger(), 0);

    const QJsonObject first = data(as(t, "GET", "/trade/query/closePosition/list", {{"page", 1}, {"pageSize", 2}}));
    const QJsonArray firstList = first.value("list").toArray();
    ASSERT_EQ(firstList.size(), 2);
    // Three deals in pages of two: the first page is full and another follows, the second holds
    // the remaining one.
    EXPECT_TRUE(first.value("haveNext").toBool());
    const QJsonObject newest = firstList.first().toObject();
    EXPECT_EQ(newest.value("closeType").toString(), "TP");
    // Before commission: (1.10500 - 1.10012) * 10000 units = 48.80. The 0.70 is listed in its own
    // field, and the fund flow below books the net 48.10.
    EXPECT_EQ(newest.value("profit").toString(), "48.80");
    EXPECT_EQ(newest.value("commission").toString(), "0.70");
    EXPECT_EQ(newest.value("openDirection").toString(), "BUY");
    EXPECT_EQ(newest.value("tp").toString(), "1.10500");
    EXPECT_FALSE(newest.contains("sl"));
    // Deal ids grow with time, so the larger id standing first shows that the newest deal leads
    // the list.
    EXPECT_GT(newest.value("dealId").toInteger(), firstList.at(1).toObject().value("dealId").toInteger());
    const QJsonObject second = data(as(t, "GET", "/trade/query/closePosition/list", {{"page", 2}, {"pageSize", 2}}));
    EXPECT_EQ(second.value("list").toArray().size(), 1);
    EXPECT_FALSE(second.value("haveNext").toBool());
    // Pages are counted from 1. Page 0 is refused and not treated as the first page.
    EXPECT_EQ(code(as(t, "GET", "/trade/query/closePosition/list", {{"page", 0}})), terms::kBadRequest);

    const QJsonObject read = data(as(t, "GET", "/trade/query/closePosition/unread"));
    EXPECT_FALSE(read.value("haveUnread").toBool());
    // Reading the first page moves the mark to the newest deal, so the older one on page 2 counts
    // as read as well.
    EXPECT_EQ(read.value("lastReadDealId").toInteger(), newest.value("dealId").toInteger());

    const QJsonObject dealDetail = data(as(t, "GET", "/trade/query/closePosition/detail", {{"dealId", newest.value("dealId").toInteger()}}));
    EXPECT_EQ(dealDetail.value("closeReason").toString(), "Take profit 1.10500 reached");
    EXPECT_EQ(dealDetail.value("margin").toString(), "110.012");
    EXPECT_TRUE(dealDetail.contains("openTime"));

    // Every close booked its result; the opening funds come last.
    const QJsonObject flows = data(as(t, "GET", "/trade/query/capitalFlow/list", {{"page", 1}, {"pageSize", 20}}));
    const QJsonArray flowList = flows.value("list").toArray();
    // Three closes and the opening funds make four entries. No separate entry exists for the
    // commission, because each close books its result already net of it.
    ASSERT_EQ(flowList.size(), 4);
    EXPECT_FALSE(flows.value("haveNext").toBool());
    EXPECT_EQ(keysOf(flowList.first().toObject()), QStringList({"amount", "desc", "time", "type"}));
    EXPECT_EQ(flowList.first().toObject().value("amount").toString(), "48.10");
    // A user's close in net terms: -1.20 from the spread and -0.70 commission. The two such closes
    // fill places 1 and 2, and the opening funds stand at 3.
    EXPECT_EQ(flowList.at(1).toObject().value("amount").toString(), "-1.90");
    EXPECT_EQ(flowList.at(3).toObject().value("amount").toString(), "100000.00");
}

// Two users listen, each on a topic that ends in the user's own id, and the first one trades.
// Messages arrive asynchronously, so each part waits until enough have come and then compares
// their order. Indexes into results() and changes() count from the start of the test, so a step
// added in the middle shifts all later ones.
TEST_F(TradeApiTest, TradeResultsTheUsersOwnTradesAndAccountChangesGoToTheUsersOwnTopic) {
    const Trader t = trader("DEMO");
    const Trader bystander = trader("DEMO");
    setBid("EURUSD", "1.10000");
    // Each user's connection, signed in with that user's token.
    const QUrl marketUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(server().port()));
    platform::StompClient client(marketUrl, {}, false), other(marketUrl, {}, false);
    // Counts the successful connections of both clients. A failed one adds 0, so the wait below
    // times out and does not pass with one user missing.
    int connected = 0;
    for (const auto& [c, token] : {std::pair{&client, t.user.token}, std::pair{&other, bystander.user.token}})
        c->connectWithHeaders({{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}},
                              [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                                  connected += frame.has_value() && error.isNull();
                              });
    ASSERT_TRUE(testing_support::spinUntil([&] { return connected == 2; }));
    // Every message is kept whatever its type, so the checks at the end can also prove that
    // nothing came: no growth after a repeated cancel, and nothing at all for the bystander.
    QList<QJsonObject> mine, theirs;
    const platform::StompSubscription a = client.subscribe(QStringLiteral("/topic/login_") + t.user.id,
                                                           [&](const platform::StompFrame& m) {
                                                               mine.append(QJsonDocument::fromJson(m.body).object());
                                                           });
    const platform::StompSubscription b = other.subscribe(QStringLiteral("/topic/login_") + bystander.user.id,
                                                          [&](const platform::StompFrame& m) {
                                                              theirs.append(QJsonDocument::fromJson(m.body).object());
                                                          });
    ASSERT_TRUE(a.isValid() && b.isValid());
    sandbox::StompBroker* broker = server().marketBroker();
    // A subscription takes effect when the broker has received it, which may be later than the
    // return of subscribe(). Trading before that would lose the first messages, so the broker
    // itself is asked.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return broker->hasSubscriber(QStringLiteral("/topic/login_") + t.user.id)
               && broker->hasSubscriber(QStringLiteral("/topic/login_") + bystander.user.id);
    }));

    // The trade results (shown as toasts) and the changes of the user's objects (typed
    // messages the app's live states take), as they came.
    const auto results = [&] {
        // Filters the whole list anew on each call, so it can be used inside the wait conditions
        // and sees the messages that came in meanwhile.
        QList<QJsonObject> shown;
        for (const QJsonObject& m : std::as_const(mine))
            if (QStringList({"SUCCESS", "FAIL", "SL", "TP", "MARGIN_CALL", "STOP_OUT"}).contains(m.value("type").toString()))
                shown.append(m);
        return shown;
    };
    // Gives the messages of one type as "accountId/orderId" in the order they came. It also checks
    // on the way that each of them names the listening user.
    const auto changes = [&](const char* type) {
        QStringList told;
        for (const QJsonObject& m : std::as_const(mine))
            if (m.value("type").toString() == QLatin1String(type)) {
                EXPECT_EQ(m.value("userId").toString(), t.user.id);
                // A message without an order id reads as 0, which is why funds messages appear as
                // the account followed by "/0".
                told.append(m.value("accountId").toString() + QLatin1Char('/') + QString::number(m.value("orderId").toInteger()));
            }
        return told;
    };
    const QString account = t.accountId;
    // Builds the same "accountId/orderId" texts as changes(), so the expected order of messages
    // can be written as a list of ids.
    const auto ordersOf = [&](std::initializer_list<qint64> orderIds) {
        QStringList told;
        for (qint64 id : orderIds)
            told.append(account + QLatin1Char('/') + QString::number(id));
        return told;
    };

    // This buy takes its profit at 1.10500, and the pending buy placed next waits below the market
    // at 1.09500. The two prices that follow trigger one each.
    const qint64 bought = openMarket(t, "BUY", "0.1", {{"tp", "1.10500"}}).toLongLong();
    const QJsonObject placed =
        as(t, "POST", "/trade/pending/add",
           {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}, {"pendingPrice", "1.09500"}});
    ASSERT_EQ(code(placed), 200);
    const qint64 placedId = data(placed).value("orderId").toInteger();
    // Closes the first buy at its take profit. The ask is 1.10512 now, so the buy limit stays
    // untouched.
    setBid("EURUSD", "1.10500");
    // A buy limit fills when the ask is at or below its price, and it gets the better market
    // price: 1.09492 and not the 1.09500 asked for. The text checked below depends on that.
    setBid("EURUSD", "1.09480"); // ask 1.09492: the buy limit fills

    // Three results are due: the user's opening, the take profit and the fill. Placing the pending
    // order gives no toast, and so the take profit is at index 1.
    ASSERT_TRUE(testing_support::spinUntil([&] { return results().size() >= 3; }));
    // The user's own order, as the server took it.
    const QJsonObject opened = results().at(0);
    EXPECT_EQ(keysOf(opened), QStringList({"content", "link", "title", "type", "userId"}));
    EXPECT_EQ(opened.value("type").toString(), "SUCCESS");
    EXPECT_EQ(opened.value("title").toString(), "Position opened");
    EXPECT_EQ(opened.value("content").toString(), "EURUSD buy 0.1 lots opened at 1.10012");
    EXPECT_EQ(opened.value("link").toString(), "ovrin://qvx/app/main?tab=trade&type=hold");
    const QJsonObject tp = results().at(1);
    EXPECT_EQ(keysOf(tp), QStringList({"content", "link", "title", "type", "userId"}));
    EXPECT_EQ(tp.value("type").toString(), "TP");
    EXPECT_EQ(tp.value("userId").toString(), t.user.id);
    EXPECT_EQ(tp.value("title").toString(), "Take profit triggered");
    // The result is net: 48.80 from the price less 0.70 commission.
    EXPECT_EQ(tp.value("content").toString(), "EURUSD Buy 0.1 lots closed at 1.10500, result 48.10 USD");
    EXPECT_EQ(tp.value("link").toString(), "ovrin://qvx/app/main?tab=trade&type=history");
    EXPECT_EQ(results().at(2).value("type").toString(), "SUCCESS");
    EXPECT_EQ(results().at(2).value("content").toString(), "EURUSD BUY LIMIT 0.1 lots opened at 1.09492");
    // Each order's every change, whatever made it (the user, the take-profit, the fill), and
    // the money the close booked: no toast, the app's live states read again.
    ASSERT_TRUE(testing_support::spinUntil([&] { return changes("ORDER").size() >= 4 && !changes("FUNDS").isEmpty(); }));
    // Opened, placed, closed by take profit, filled. The filled position keeps the id of its
    // pending order, so placedId appears twice and can be used to close it below.
    EXPECT_EQ(changes("ORDER"), ordersOf({bought, placedId, bought, placedId}));
    EXPECT_TRUE(changes("FUNDS").contains(account + QStringLiteral("/0")));

    // The user's own close of the filled order.
    ASSERT_EQ(code(as(t, "POST", "/trade/order/close", {{"orderId", placedId}})), 200);
    ASSERT_TRUE(testing_support::spinUntil([&] { return results().size() >= 4; }));
    EXPECT_EQ(results().at(3).value("type").toString(), "SUCCESS");
    EXPECT_EQ(results().at(3).value("title").toString(), "Position closed");
    // Only the start of the text is compared, up to the closing price: the bid of 1.09480 at which
    // a buy closes.
    EXPECT_TRUE(results().at(3).value("content").toString().startsWith("EURUSD Buy 0.1 lots closed at 1.09480, result "))
        << results().at(3).value("content").toString().toStdString();
    EXPECT_EQ(results().at(3).value("link").toString(), "ovrin://qvx/app/main?tab=trade&type=history");

    // Pending orders changed and cancelled by the user, and one cancelled by the broker.
    const auto pendingAt = [&](const char* price) {
        const QJsonObject made = as(t, "POST", "/trade/pending/add",
                                    {{"symbol", "EURUSD"}, {"direction", "BUY"}, {"volume", "0.1"}, {"pendingPrice", price}});
        EXPECT_EQ(code(made), 200);
        return data(made).value("orderId").toInteger();
    };
    const qint64 changed = pendingAt("1.09000");
    ASSERT_EQ(code(as(t, "PUT", "/trade/pending/update", {{"orderId", changed}, {"pendingPrice", "1.08900"}})), 200);
    ASSERT_EQ(code(as(t, "PUT", "/trade/pending/cancel", {{"orderId", changed}})), 200);
    const qint64 brokerCancelled = pendingAt("1.08800");
    // The reason given here becomes the text of the user's message. A cancel by the broker is told
    // as a "FAIL", whereas the user's own cancel just above gives no toast.
    control("POST", "trade/pending/cancel", {{"orderId", brokerCancelled}, {"reason", "Dealing desk"}});
    // Ten order messages in all: four from the first trades, one from the close, three for the
    // order that was placed, changed and cancelled, and two for the one the broker cancelled.
    ASSERT_TRUE(testing_support::spinUntil([&] { return results().size() >= 5 && changes("ORDER").size() >= 10; }));
    // Skips the first five, up to and including the user's close. What remains must be in the
    // order of the requests, with no message doubled or left out.
    EXPECT_EQ(changes("ORDER").mid(5), ordersOf({changed, changed, changed, brokerCancelled, brokerCancelled}));
    EXPECT_EQ(results().at(4).value("type").toString(), "FAIL");
    EXPECT_EQ(results().at(4).value("title").toString(), "Pending order cancelled");
    EXPECT_EQ(results().at(4).value("content").toString(), "Dealing desk");
    EXPECT_EQ(results().at(4).value("link").toString(), "ovrin://qvx/app/main?tab=trade&type=pending");
    // A second cancel by the broker finds no pending order and tells nobody.
    testing_support::spinFor(100);
    // The wait before this lets late messages arrive, so that they are not mistaken for an effect
    // of the second cancel. The count covers all types, toasts and typed changes alike.
    const qsizetype told = mine.size();
    EXPECT_EQ(code(control("POST", "trade/pending/cancel", {{"orderId", brokerCancelled}})), terms::kOrderNotFound);
    testing_support::spinFor(100);
    EXPECT_EQ(mine.size(), told);

    // A change of the user's accounts on the server: a live account opened, the identity decided.
    const QString live =
        data(as(t, "POST", "/trade/account/open", {{"accountType", "LIVE"}})).value("accountId").toVariant().toString();
    // Approved after the live account was opened, so there are two separate events to tell: the
    // new account and the decision on the identity.
    control("POST", "trade/identity", {{"userId", t.user.id}, {"status", "APPROVED"}});
    ASSERT_TRUE(testing_support::spinUntil([&] { return !changes("ACCOUNT").isEmpty() && !changes("IDENTITY").isEmpty(); }));
    // The first account message must be about the new live account. The id was taken from its
    // opening answer.
    EXPECT_TRUE(changes("ACCOUNT").first().startsWith(live + QLatin1Char('/'))) << changes("ACCOUNT").join(", ").toStdString();
    for (const QJsonObject& m : std::as_const(mine))
        if (m.value("type").toString() == QLatin1String("IDENTITY"))
            EXPECT_EQ(m.value("status").toString(), "APPROVED");
    // Money booked by the back office: the user's screens read the funds again.
    const qsizetype fundsBefore = changes("FUNDS").size();
    ASSERT_EQ(code(control("POST", "trade/funds", {{"accountId", t.accountId}, {"amount", "100"}, {"type", "DEPOSIT"}})), 200);
    ASSERT_TRUE(testing_support::spinUntil([&] { return changes("FUNDS").size() > fundsBefore; }));
    EXPECT_EQ(changes("FUNDS").last(), account + QStringLiteral("/0"));
    testing_support::spinFor(100);
    // The bystander was connected and subscribed all the time, and the pause before this gives a
    // misdirected message time to arrive.
    EXPECT_TRUE(theirs.isEmpty());
}

// Follows two deposits through their statuses and checks that each change sends one message with
// the order number and the new status. The account is live, and its identity is approved in
// trader() before the deposits are made.
TEST_F(TradeApiTest, EveryStatusChangeOfADepositIsToldOnTheUsersTopicWhateverMadeIt) {
    const Trader t = trader("LIVE");
    const QUrl marketUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(server().port()));
    platform::StompClient client(marketUrl, {}, false);
    bool connected = false;
    // The token in the connect headers identifies the user. The test goes on only after the server
    // has answered without an error.
    client.connectWithHeaders({{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + t.user.token}},
                              [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                                  connected = frame.has_value() && error.isNull();
                              });
    ASSERT_TRUE(testing_support::spinUntil([&] { return connected; }));
    // The funding orders' messages (the money the credit booked comes as "FUNDS" beside them).
    QList<QJsonObject> mine;
    // Funds messages are counted apart from the others, because their place among the deposit's
    // messages is not fixed by this test. The list then holds the status messages at known
    // indexes.
    int fundsMoved = 0;
    const platform::StompSubscription subscription =
        client.subscribe(QStringLiteral("/topic/login_") + t.user.id, [&](const platform::StompFrame& m) {
            const QJsonObject message = QJsonDocument::fromJson(m.body).object();
            if (message.value("type").toString() == QLatin1String("FUNDS"))
                ++fundsMoved;
            else
                mine.append(message);
        });
    ASSERT_TRUE(subscription.isValid());
    // Waits until the broker knows the subscription, as a status changed earlier would be told to
    // nobody.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return server().marketBroker()->hasSubscriber(QStringLiteral("/topic/login_") + t.user.id); }));

    // Creates a deposit order and returns its number. Creating one sends no message: the first one
    // expected below is already the change to "WAIT".
    const auto remittance = [&] {
        const QJsonObject made = as(t, "POST", "/pay/remittance/order", {{"channelId", 4}, {"orderRecharge", "300"}});
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        return data(made).value("orderNo").toString();
    };
    // The transfer reported, then credited by the provider; another failed by the back office.
    const QString credited = remittance();
    ASSERT_FALSE(credited.isEmpty());
    control("POST", "pay/status", {{"orderNo", credited}, {"status", "WAIT"}});
    control("POST", "pay/status", {{"orderNo", credited}, {"status", "SUCCESS"}});
    const QString failed = remittance();
    // This order fails straight from its creation without "WAIT", so it adds one message and books
    // no money.
    control("POST", "pay/status", {{"orderNo", failed}, {"status", "FAIL"}});
    // Waits for both kinds, since the status message and the funds message of the same credit are
    // separate and one may come before the other.
    ASSERT_TRUE(testing_support::spinUntil([&] { return mine.size() >= 3 && fundsMoved >= 1; }));
    const QStringList expected{credited, credited, failed};
    const QStringList statuses{"WAIT", "SUCCESS", "FAIL"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mine.at(i).value("type").toString(), "FUNDING") << i;
        EXPECT_EQ(mine.at(i).value("userId").toString(), t.user.id) << i;
        EXPECT_EQ(mine.at(i).value("orderNo").toString(), expected.at(i)) << i;
        EXPECT_EQ(mine.at(i).value("status").toString(), statuses.at(i)) << i;
    }
    // A settled order moves no more, and tells nothing.
    control("POST", "pay/status", {{"orderNo", credited}, {"status", "FAIL"}});
    // The absence of a message can't be waited for, so the test gives it a fixed time to appear
    // and then checks both counters.
    testing_support::spinFor(100);
    EXPECT_EQ(mine.size(), 3);
    EXPECT_EQ(fundsMoved, 1) << "only the credit moved money";
}

// The password is known to the test only through the message the sandbox sent, so it is read from
// there and then used as the current one for the changes that follow.
TEST_F(TradeApiTest, Mt5PasswordsGoToTheOutboxAndChangeOnlyWithTheCurrentOne) {
    const Trader t = trader("LIVE");
    const QJsonObject sent = as(t, "GET", "/trade/account/password/sendSms");
    ASSERT_EQ(code(sent), 200) << sent.value("msg").toString().toStdString();
    // The answer shows the number masked, with the beginning and the last three digits left. The
    // full number appears in the outbox entry checked below.
    EXPECT_EQ(sent.value("msg").toString(), "Your MT5 password was sent to 44-77*****001");
    // SMS and e-mail share one waiting time: an SMS just sent also blocks the e-mail.
    EXPECT_EQ(code(as(t, "GET", "/trade/account/password/sendEmail")), terms::kBadRequest); // a minute between sends

    const QJsonArray mails = control("GET", "trade/mails", {{"userId", t.user.id}}).value("data").toArray();
    ASSERT_FALSE(mails.isEmpty());
    // The newest entry is the last one; there may be older mails to the same user before it.
    const QJsonObject sms = mails.last().toObject();
    EXPECT_EQ(sms.value("channel").toString(), "SMS");
    EXPECT_EQ(sms.value("to").toString(), "44-7700900001");
    // The password is the last word of the text, so the message must not end with a full stop or
    // anything else after it.
    const QString password = sms.value("body").toString().section(u' ', -1);
    EXPECT_TRUE(sandbox::TradingAccounts::isValidMt5Password(password)) << password.toStdString();

    // The rows run in order and build on each other. A null current password means the one from
    // the SMS, which stays in force through the refused rows. The fourth row replaces it with
    // "12345678!", and the fifth has to give that one.
    const struct {
        const char* current;
        const char* next;
        int code;
    } changes[] = {
        {"wrong-one1", "Newpass123", terms::kWrongPassword},
        {nullptr, "abcdefgh", terms::kBadRequest},      // one kind of character
        {nullptr, "Ab1Ab1Ab1Ab1Ab1Ab", terms::kBadRequest}, // 18 long
        {nullptr, "12345678!", 200},                    // digits and symbols
        {"12345678!", "Newpass123", 200},
    };
    for (const auto& c : changes) {
        const QString current = c.current ? QString::fromLatin1(c.current) : password;
        EXPECT_EQ(code(as(t, "PUT", "/trade/account/password/change",
                          {{"oldPassword", current}, {"newPassword", c.next}})),
                  c.code)
            << c.next;
    }
    // The password is kept as a salted hash only, and never logged in the clear.
    EXPECT_FALSE(store().account(t.accountId.toLongLong())->passwordHash.contains("Newpass123"));
    // The log of requests is searched as one serialized text, so the password would be found in
    // whichever field it stood.
    const QJsonArray seen = control("GET", "api/requests").value("data").toArray();
    EXPECT_FALSE(QJsonDocument(seen).toJson().contains("Newpass123"));

    const QJsonObject link = as(t, "GET", "/trade/account/mt5/download/email");
    EXPECT_EQ(code(link), 200);
    EXPECT_EQ(link.value("msg").toString(), "The download link was sent to t***@example.com");
}

// An alert compares the price its direction would trade at: a "SELL" alert watches the bid and a
// "BUY" alert the ask, 12 points higher. The push counts below are running totals, so each price
// step must fire exactly the alerts named.
TEST_F(TradeApiTest, PriceAlertsAreKeptPerUserAndFireAsThePriceGetsThere) {
    const User user = makeUser();
    const User other = makeUser();
    setBid("EURUSD", "1.10000");
    // Takes the user as a parameter, so that the same call can set alerts for either of the two
    // and their separation can be checked.
    const auto add = [&](const User& u, const char* symbol, const char* type, const char* compare, const char* direction,
                         const char* price) {
        return call("POST", "/market/alarm/add",
                    {{"symbolCode", symbol}, {"alarmType", type}, {"compareOperator", compare}, {"direction", direction},
                     {"price", price}},
                    u.token);
    };
    const QJsonObject once = add(user, "EURUSD", "ONLY_ONCE", "GE", "SELL", "1.10200");
    ASSERT_EQ(code(once), 200) << once.value("msg").toString().toStdString();
    EXPECT_EQ(keysOf(data(once)), QStringList({"alarmType", "compareOperator", "direction", "id", "price", "switchFlag", "symbolCode"}));
    EXPECT_EQ(data(once).value("price").toString(), "1.10200");
    const QJsonObject every = add(user, "EURUSD", "EVERY_ONCE", "LE", "BUY", "1.09900");
    ASSERT_EQ(code(every), 200);
    ASSERT_EQ(code(add(user, "XAUUSD", "DAY_ONCE", "GE", "SELL", "2500")), 200);
    // An unknown alarm type is refused and leaves nothing behind, as the count of two for EURUSD
    // shows.
    EXPECT_EQ(code(add(user, "EURUSD", "SOMETIMES", "GE", "SELL", "1.1")), terms::kBadRequest);
    EXPECT_EQ(code(add(other, "EURUSD", "ONLY_ONCE", "GE", "SELL", "1.2")), 200);

    EXPECT_EQ(list(call("GET", "/market/alarm/list", {{"symbolCode", "EURUSD"}}, user.token)).size(), 2);
    const QJsonArray groups = list(call("GET", "/market/alarm/allAlarm", {}, user.token));
    // Alerts are grouped by symbol: one group for EURUSD with two alerts and one for XAUUSD. The
    // other user's alert on EURUSD is not in the count.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.first().toObject().value("bidPrice").toString(), "1.10000");
    EXPECT_EQ(groups.first().toObject().value("tickSize").toString(), "0.00001");
    EXPECT_EQ(groups.first().toObject().value("marketAlarmList").toArray().size(), 2);
    EXPECT_EQ(list(call("GET", "/market/alarm/allAlarm", {{"categoryCode", "METAL"}}, user.token)).size(), 1);

    // The bid reaches 1.10200: the one-time alert fires and switches itself off.
    setBid("EURUSD", "1.10200");
    QJsonArray pushes = control("GET", "alarm/pushes", {{"userId", user.id}}).value("data").toArray();
    // One push: the bid equals 1.10200, and "GE" includes equality. The second alert waits for the
    // ask to fall to 1.09900, and that now stands at 1.10212.
    ASSERT_EQ(pushes.size(), 1);
    const QString link = pushes.first().toObject().value("link").toString();
    ASSERT_TRUE(link.startsWith("ovrin://qvx/market/alarm/detail?jsonParam="));
    // The alert travels as JSON in a query parameter of the link, so it is percent-encoded and
    // must be fully decoded before it is parsed.
    const QJsonObject triggered =
        QJsonDocument::fromJson(QUrlQuery(QUrl(link).query()).queryItemValue("jsonParam", QUrl::FullyDecoded).toUtf8()).object();
    EXPECT_EQ(triggered.value("symbolCode").toString(), "EURUSD");
    EXPECT_EQ(triggered.value("bidPrice").toString(), "1.10200");
    EXPECT_EQ(triggered.value("askPrice").toString(), "1.10212");
    EXPECT_EQ(triggered.value("compareOperator").toString(), "GE");
    EXPECT_EQ(triggered.value("price").toString(), "1.10200");
    const QString onceId = data(once).value("id").toString();
    EXPECT_EQ(triggered.value("id").toString(), onceId);
    const QJsonObject detail = data(call("GET", "/market/alarm/detail", {{"id", onceId}}, user.token));
    EXPECT_FALSE(detail.value("switchFlag").toBool());
    // The detail keeps the firing's prices and time, as the push told them.
    EXPECT_EQ(detail.value("bidPrice").toString(), "1.10200");
    EXPECT_EQ(detail.value("askPrice").toString(), "1.10212");
    EXPECT_EQ(detail.value("time").toDouble(), triggered.value("time").toDouble());

    // The ask falls to 1.09900 twice: the every-time alert fires twice.
    setBid("EURUSD", "1.09880"); // ask 1.09892
    // Lifts the ask back to 1.10012, above the alert's 1.09900, so that the next fall is a new
    // crossing and fires again.
    setBid("EURUSD", "1.10000");
    setBid("EURUSD", "1.09880");
    pushes = control("GET", "alarm/pushes", {{"userId", user.id}}).value("data").toArray();
    // One push of the one-time alert and two of the other. The rise in between adds none.
    EXPECT_EQ(pushes.size(), 3);
    EXPECT_EQ(control("GET", "alarm/pushes", {{"userId", other.id}}).value("data").toArray().size(), 0);

    // Switched off, it stays quiet; changed, it is armed again.
    const QString everyId = data(every).value("id").toString();
    EXPECT_EQ(code(call("POST", "/market/alarm/updateSwitch", {{"id", everyId}, {"switchFlag", "0"}}, user.token)), 200);
    // Repeats the rise and fall that fired before, this time with the alert off, so the total
    // stays at 3.
    setBid("EURUSD", "1.10000");
    setBid("EURUSD", "1.09880");
    EXPECT_EQ(control("GET", "alarm/pushes", {{"userId", user.id}}).value("data").toArray().size(), 3);
    EXPECT_EQ(code(call("POST", "/market/alarm/update",
                        {{"id", everyId}, {"symbolCode", "EURUSD"}, {"alarmType", "EVERY_ONCE"}, {"compareOperator", "LE"},
                         {"direction", "BUY"}, {"price", "1.09950"}, {"switchFlag", "1"}},
                        user.token)),
              200);
    setBid("EURUSD", "1.09870");
    // The ask was already at 1.09892, below the new price of 1.09950, when the alert was changed.
    // It gives one more push without the ask having to rise first.
    EXPECT_EQ(control("GET", "alarm/pushes", {{"userId", user.id}}).value("data").toArray().size(), 4);
    // The other user's alert (bid at or above 1.2) has not fired: every push there is is this user's.
    EXPECT_EQ(control("GET", "alarm/pushes").value("data").toArray().size(), 4);
    setBid("EURUSD", "1.20000");
    // One more push, and it belongs to the other user. The first alert's condition, a bid of at
    // least 1.10200, holds here as well, so this also shows that a one-time alert stays off after
    // firing.
    EXPECT_EQ(control("GET", "alarm/pushes").value("data").toArray().size(), 5);
    EXPECT_EQ(control("GET", "alarm/pushes", {{"userId", other.id}}).value("data").toArray().size(), 1);

    // Others' alerts are not this user's to change; deleting takes ids joined with ",".
    EXPECT_EQ(code(call("POST", "/market/alarm/updateSwitch", {{"id", everyId}, {"switchFlag", "1"}}, other.token)),
              terms::kBadRequest);
    EXPECT_EQ(code(call("POST", "/market/alarm/del", {{"ids", onceId + u',' + everyId}}, user.token)), 200);
    EXPECT_EQ(list(call("GET", "/market/alarm/list", {{"symbolCode", "EURUSD"}}, user.token)).size(), 0);

    // The loop starts at 1 because the XAUUSD alert still exists, while the two deleted ones no
    // longer count. After limit - 1 additions the user is at the limit and the next one is
    // refused. The alerts are identical, so duplicates are accepted and counted.
    for (int i = 1; i < terms::kAlarmLimit; ++i)
        ASSERT_EQ(code(add(user, "GBPUSD", "ONLY_ONCE", "GE", "SELL", "2")), 200) << i;
    EXPECT_EQ(code(add(user, "GBPUSD", "ONLY_ONCE", "GE", "SELL", "2")), terms::kAlarmLimitReached);
}

// Grants a coupon, spends it on a position and checks that the position names its voucher and the
// coupon is gone from the list.
TEST_F(TradeApiTest, CouponsForOpeningAPositionAndTheControlOfPrices) {
    const Trader t = trader("DEMO");
    const QJsonObject granted = control("POST", "trade/coupon", {{"userId", t.user.id}, {"rewardMoney", "10"}});
    ASSERT_EQ(code(granted), 200);
    QJsonArray coupons = list(as(t, "GET", "/redpackage/openPosition"));
    ASSERT_EQ(coupons.size(), 1);
    EXPECT_EQ(keysOf(coupons.first().toObject()),
              QStringList({"expireTime", "id", "mark", "name", "receiveType", "redPackageType", "rewardMoney", "status"}));
    // Granted as "10" and answered with two decimals, the same form that the texts of the mark
    // use.
    EXPECT_EQ(coupons.first().toObject().value("rewardMoney").toString(), "10.00");
    const QJsonObject mark = coupons.first().toObject().value("mark").toObject();
    EXPECT_EQ(mark.value("markTitle").toString(), "Loss protection 10.00 USD");
    EXPECT_EQ(mark.value("markContent").toString(), "Covers a loss up to 10.00 USD");

    // A bid with six decimals is finer than the EURUSD tick of 0.00001 and is refused, not
    // rounded.
    EXPECT_EQ(code(control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.100001"}})), 400);
    EXPECT_EQ(code(control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10000"}})), 200);
    // The coupon is spent by sending its id with an ordinary market order; there is no separate
    // request for redeeming it.
    const QString id = openMarket(t, "BUY", "0.1", {{"userRedpackageId", coupons.first().toObject().value("id").toString()}});
    const QJsonObject position = list(as(t, "GET", "/trade/query/holdPositionRealtime/list")).first().toObject();
    // The open type sets such a position apart from a "NORMAL" one, and its voucher number can be
    // used in place of the order id to find it.
    EXPECT_EQ(position.value("tradeOpenType").toString(), "VOUCHER");
    const QString voucher = position.value("voucherOrderNo").toString();
    EXPECT_FALSE(voucher.isEmpty());
    EXPECT_EQ(data(as(t, "GET", "/trade/query/voucherOrderHoldPosition/detail", {{"voucherOrderNo", voucher}}))
                  .value("orderId").toInteger(),
              id.toLongLong());
    // The coupon leaves the list once it is used, so it can't be offered for a second position.
    EXPECT_TRUE(list(as(t, "GET", "/redpackage/openPosition")).isEmpty());

    const QJsonArray orders = control("GET", "trade/orders", {{"accountId", t.accountId}}).value("data").toArray();
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(orders.first().toObject().value("status").toString(), "OPEN");
}

// The open-account alert names the opening cash bonus of the offer; the live account opened
// holds it as its credit, booked once in its fund flow, and the demo account gets none.
TEST_F(TradeApiTest, ALiveAccountOpensWithTheOpeningCashBonusTheOfferQuotesBookedOnce) {
    const User user = makeUser();
    const QString quoted =
        data(call("GET", "/activity/welcome/bonusInfo", {}, user.token)).value("openAccountCashBonus").toString();
    // Text that is not a number converts to 0, so this also stops the test when the field is
    // missing, before two zeros could compare as equal below.
    ASSERT_GT(quoted.toDouble(), 0);
    const QJsonObject demo = data(call("POST", "/trade/account/open", {{"accountType", "DEMO"}}, user.token));
    const QJsonObject live = data(call("POST", "/trade/account/open", {{"accountType", "LIVE"}}, user.token));
    ASSERT_FALSE(live.value("accountId").toString().isEmpty());
    // A user can't open a second live account, so the bonus can't be collected again that way.
    EXPECT_EQ(code(call("POST", "/trade/account/open", {{"accountType", "LIVE"}}, user.token)), terms::kBadRequest);

    const auto capitalOf = [&](const QJsonObject& account) {
        return data(call("GET", "/trade/account/capital", {{"accountId", account.value("accountId").toString()}}, user.token));
    };
    // Compared as numbers, because the offer and the account may write the same amount with
    // different decimals.
    EXPECT_EQ(capitalOf(live).value("creadit").toString().toDouble(), quoted.toDouble());
    EXPECT_EQ(capitalOf(live).value("balance").toString(), "0.00") << "a bonus, not money to withdraw";
    EXPECT_EQ(capitalOf(demo).value("creadit").toString(), "0.00");
    int booked = 0;
    // Goes through the fund flows of all the user's accounts, the demo included. A bonus booked on
    // the wrong account fails inside the loop, and one booked twice fails at the count after it.
    for (const sandbox::TradeAccount& account : server().tradingAccounts().of(user.id))
        for (const sandbox::FundFlow& flow : store().fundFlows(account.id, 0, 0, 0, 100))
            if (flow.type == QLatin1String("CASH_BONUS")) {
                ++booked;
                EXPECT_FALSE(account.isDemo());
                EXPECT_EQ(flow.amount.toString(2).toDouble(), quoted.toDouble());
            }
    EXPECT_EQ(booked, 1);
}

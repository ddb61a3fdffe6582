// The copy-trading endpoints spoken to as the app speaks: the desk's geniuses and their
// published orders, a copy through the broker's order path with its checks, the copies
// closing with the copied order, publishing one's own position, watching a genius and the
// user's own lists.

#include "TradeFixture.h"

#include "platform/network/StompClient.h"
#include "sandbox/desks/genius/GeniusDesk.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

// Adds to the trade fixture the steps the genius tests share. call() takes the app's road, with a
// user's token where one is needed; control() plays the desk or sets the scene; store() shows what
// the broker has booked. Most tests publish an order, copy it as a fresh user, act on the original
// and then compare these views.
class GeniusDeskTest : public trade_test::TradeFixture {
protected:
    // The base comes first, as control() needs the running server. A fatal failure here keeps the
    // test body from running, so no test works with geniuses trading on their own between its
    // steps.
    void SetUp() override {
        TradeFixture::SetUp();
        // The desk's geniuses trade only when a test says so.
        ASSERT_EQ(code(control("POST", "genius/activity", {{"intervalMs", 0}})), 200);
    }

    // A user with one account. The account is the copy taken when it was opened, so a current
    // balance has to be fetched with reload(account).
    struct Copier {
        User user;
        sandbox::TradeAccount account;
    };
    // Each call makes a new user with a demo account, so two copiers in one test share neither
    // money nor positions.
    Copier copier() {
        const User user = makeUser();
        return Copier{user, openAccount(user, sandbox::AccountType::Demo)};
    }
    // Unwraps the data object of an answer. Some endpoints put an array straight under data
    // (genius/masters, genius/copies, the realtime positions); those must be read with toArray(),
    // as this would give an empty object.
    static QJsonObject data(const QJsonObject& answer) { return answer.value(QStringLiteral("data")).toObject(); }
    // For the paged answers, which hold their rows in data.list beside haveNext.
    static QJsonArray listOf(const QJsonObject& answer) { return data(answer).value(QStringLiteral("list")).toArray(); }

    // A genius of the desk opens and publishes an order; its followOrderId.
    QString publishAsGenius(const char* symbol, const char* direction, const char* volume) {
        // No userId is sent, so the desk picks the genius; a test that needs to know who it was
        // reads it from detail(). To publish as a certain user, tests call the control themselves
        // with a userId.
        const QJsonObject made = control("POST", "genius/publish", {{"symbol", symbol}, {"direction", direction}, {"volume", volume}});
        EXPECT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
        // Empty when publishing was refused; the EXPECT above has failed the test by then.
        return data(made).value(QStringLiteral("followOrderId")).toString();
    }
    // Copies through the ordinary order endpoint: copyId alone makes the order a copy. Symbol and
    // direction are sent separately and have to match the published order, so a test can send
    // wrong ones. The default volume is the least lot, 0.01.
    QJsonObject copy(const Copier& c, const QString& followOrderId, const char* symbol, const char* direction,
                     const char* volume = "0.01") {
        return call("POST", "/trade/order/open",
                    {{"accountId", c.account.accountId()}, {"symbol", symbol}, {"direction", direction},
                     {"volume", volume}, {"price", "0"}, {"copyId", followOrderId}},
                    c.user.token);
    }
    QJsonObject detail(const QString& followOrderId) {
        // Sent without a token, as the details of a published order can be read without signing
        // in.
        return call("GET", "/follow/order/orderDetail", {{"followOrderId", followOrderId}});
    }
    QJsonArray copies(const QString& followOrderId) {
        // The links the desk keeps between a published order and its copies, an array directly
        // under data.
        return control("GET", "genius/copies", {{"followOrderId", followOrderId}}).value("data").toArray();
    }
};

} // namespace

TEST_F(GeniusDeskTest, TheDesksGeniusesPublishRealPositionsThatTheFeedListsWithoutSignIn) {
    const QJsonArray masters = control("GET", "genius/masters").value("data").toArray();
    // Guards the tests that pick masters by position: at(4) needs five entries.
    ASSERT_EQ(masters.size(), 5);
    int geniuses = 0;
    for (const QJsonValue& m : masters)
        geniuses += m.toObject().value("master").toBool() ? 1 : 0;
    EXPECT_EQ(geniuses, 4) << "one of them has lost the status";

    const QJsonObject feed = call("GET", "/follow/order/orderList", {{"pageNum", 1}, {"pageSize", 20}});
    ASSERT_EQ(code(feed), 200);
    const QJsonArray list = listOf(feed);
    // The orders of all five are listed, including those of the one without the status. The paging
    // below works out to 10 rows, two for each.
    EXPECT_EQ(list.size(), 5 * sandbox::GeniusDesk::kSeededOpenOrders);
    EXPECT_FALSE(data(feed).value("haveNext").toBool());
    for (const QJsonValue& value : list) {
        const QJsonObject order = value.toObject();
        // Each is an open position of the genius's own account in the broker's tables.
        const QJsonObject shown = data(detail(order.value("followOrderId").toString()));
        // The feed and the details must name the same owner for the same followOrderId.
        EXPECT_EQ(shown.value("userId"), order.value("userId"));
        EXPECT_FALSE(order.value("alreadyCloseAll").toBool());
        // surplusVolume is what is still open and openVolume what the order began with; they are
        // equal as long as nothing has been closed.
        EXPECT_EQ(order.value("surplusVolume"), order.value("openVolume"));
        // Some of these fields come as text and some as numbers. toString() on a JSON number is
        // empty, so a field passes when it is a non-empty text or a number, and fails when it is
        // missing, null or an empty text.
        for (const char* key : {"nickname", "openPrice", "openTime", "symbol", "direction", "profitCurrency",
                                "askExchangeRate", "bidExchangeRate", "askPrice", "bidPrice", "contractSize", "profit",
                                "openMargin", "profitPercent"})
            EXPECT_FALSE(order.value(QLatin1String(key)).toString().isEmpty() && !order.value(QLatin1String(key)).isDouble())
                << key;
    }
    // Page by page.
    const QJsonObject first = call("GET", "/follow/order/orderList", {{"pageNum", 1}, {"pageSize", 3}});
    // Three full pages of 3 leave one row for page 4: 10 = 3 + 3 + 3 + 1. That page must also say
    // that nothing follows.
    const QJsonObject last = call("GET", "/follow/order/orderList", {{"pageNum", 4}, {"pageSize", 3}});
    EXPECT_EQ(listOf(first).size(), 3);
    EXPECT_TRUE(data(first).value("haveNext").toBool());
    EXPECT_EQ(listOf(last).size(), 1);
    EXPECT_FALSE(data(last).value("haveNext").toBool());
    // Pages count from 1, and page 0 is refused and not read as the first.
    EXPECT_EQ(code(call("GET", "/follow/order/orderList", {{"pageNum", 0}})), 400);
}

TEST_F(GeniusDeskTest, TheFeedFiltersByCategoryAndSymbolAndSortsAsAsked) {
    // The order of these two calls matters: the euro order is published last, which is why the
    // TIME sort below must put it first.
    const QString gold = publishAsGenius("XAUUSD", "BUY", "0.02");
    const QString euro = publishAsGenius("EURUSD", "SELL", "0.01");
    // A copy gives the euro order a copier.
    const Copier c = copier();
    // The only copy in this test, so the PEOPLE sort has exactly one order with a count above
    // zero.
    ASSERT_EQ(code(copy(c, euro, "EURUSD", "SELL")), 200);

    const QJsonArray metals = listOf(call("GET", "/follow/order/orderList", {{"category", "METAL"}}));
    ASSERT_FALSE(metals.isEmpty());
    QStringList ids;
    for (const QJsonValue& order : metals) {
        // The category is checked by symbol, because seeded orders may be in the list beside the
        // gold one published here.
        EXPECT_TRUE(QStringList({"XAUUSD", "XAGUSD", "XPTUSD"}).contains(order.toObject().value("symbol").toString()));
        ids.append(order.toObject().value("followOrderId").toString());
    }
    EXPECT_TRUE(ids.contains(gold));

    const QJsonArray bySymbol = listOf(call("GET", "/follow/order/orderListBySymbolCode", {{"symbolCode", "EURUSD"}}));
    ASSERT_FALSE(bySymbol.isEmpty());
    for (const QJsonValue& order : bySymbol)
        EXPECT_EQ(order.toObject().value("symbol").toString(), "EURUSD");
    // An unknown symbol is an error, not an empty list.
    EXPECT_EQ(code(call("GET", "/follow/order/orderListBySymbolCode", {{"symbolCode", "NOPE"}})), 400);

    const QJsonArray byTime = listOf(call("GET", "/follow/order/orderList", {{"orderCondition", "TIME"}}));
    EXPECT_EQ(byTime.first().toObject().value("followOrderId").toString(), euro) << "the newest first";
    const QJsonArray byPeople = listOf(call("GET", "/follow/order/orderList", {{"orderCondition", "PEOPLE"}}));
    EXPECT_EQ(byPeople.first().toObject().value("followOrderId").toString(), euro);
    // One copier, one person: the count is of people and comes from the copy made above.
    EXPECT_EQ(byPeople.first().toObject().value("followPeopleCount").toInt(), 1);
    const QJsonArray byProfit = listOf(call("GET", "/follow/order/orderList", {{"orderCondition", "PROFIT"}}));
    // Compares neighbours only, which is enough for a falling order. Equal profits may stand in
    // either order. The amounts are texts and must be compared as numbers, since as text "9" would
    // come after "10".
    for (qsizetype i = 1; i < byProfit.size(); ++i)
        EXPECT_GE(byProfit.at(i - 1).toObject().value("profit").toString().toDouble(),
                  byProfit.at(i).toObject().value("profit").toString().toDouble());
}

TEST_F(GeniusDeskTest, ACopyOpensAPositionOfTheCopiersAccountLinkedToThePublishedOrder) {
    // Fixes the price before anything opens, so the copy's open price can be given exactly further
    // down.
    setBid("EURUSD", "1.10000");
    const QString published = publishAsGenius("EURUSD", "BUY", "0.05");
    const Copier c = copier();
    // Taken before the copy is sent, to show that opening leaves the balance alone.
    const sandbox::ExactDecimal before = reload(c.account).balance;

    const QJsonObject made = copy(c, published, "EURUSD", "BUY", "0.02");
    // The copier takes 0.02 of an order of 0.05: the size of a copy is the copier's own choice.
    ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
    const qint64 orderId = data(made).value("orderId").toInteger();
    const std::optional<sandbox::TradeOrder> position = store().order(orderId);
    // Must be fatal, as the lines below dereference the position.
    ASSERT_TRUE(position);
    EXPECT_EQ(position->accountId, c.account.id);
    // The position keeps the followOrderId as its copyId; this is the broker's side of the link,
    // and the desk's side is read next.
    EXPECT_EQ(position->copyId, published);
    EXPECT_EQ(position->volume, sandbox::ExactDecimal::of("0.02"));
    EXPECT_EQ(reload(c.account).balance, before) << "opening moves no money; the margin is held";

    const QJsonArray links = copies(published);
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().toObject().value("userId").toString(), c.user.id);
    EXPECT_EQ(links.first().toObject().value("status").toString(), "OPEN");
    // The same link seen by the app, as the count of followers in the details.
    EXPECT_EQ(data(detail(published)).value("followPeopleCount").toInt(), 1);

    // The copier's list of copies shows the genius and the copier's own position.
    const QJsonObject mine = call("POST", "/follow/order/mineOrder", {{"mineOrderType", "FOLLOW"}, {"pageNum", 1}, {"pageSize", 20}},
                                  c.user.token);
    ASSERT_EQ(code(mine), 200);
    ASSERT_EQ(listOf(mine).size(), 1);
    const QJsonObject row = listOf(mine).first().toObject();
    EXPECT_EQ(row.value("followOrderId").toString(), published);
    // The row mixes two sources: the user is the genius who published, while volume and price are
    // those of the copier's own position.
    EXPECT_EQ(row.value("userId").toString(), data(detail(published)).value("userId").toString());
    EXPECT_EQ(row.value("openVolume").toString(), "0.02");
    // The ask at the bid of 1.10000, with the spread of 0.00012 on top.
    EXPECT_EQ(row.value("openPrice").toString(), "1.10012");

    // The copier's position says whom it copies.
    const QString genius = data(detail(published)).value("nickname").toString();
    // An empty name would let the comparison below pass on "Copied from " with nobody named.
    ASSERT_FALSE(genius.isEmpty());
    const QJsonObject copied = call("GET", "/trade/query/holdPosition/detail",
                                    {{"accountId", c.account.accountId()}, {"orderId", orderId}}, c.user.token);
    ASSERT_EQ(code(copied), 200) << copied.value("msg").toString().toStdString();
    EXPECT_EQ(data(copied).value("openReason").toString(), QStringLiteral("Copied from %1").arg(genius));
}

TEST_F(GeniusDeskTest, CopiesThatCopyNothingOpenOrAnotherTradeAreRefusedAndMoveNothing) {
    const QString published = publishAsGenius("EURUSD", "BUY", "0.05");
    const QString closed = publishAsGenius("GBPUSD", "SELL", "0.01");
    // Closed before anyone copies it, so its row in the table fails for being closed and for
    // nothing else: symbol and direction there are the right ones.
    ASSERT_EQ(code(control("POST", "genius/close", {{"followOrderId", closed}})), 200);
    const Copier c = copier();
    // The copier is made a genius early, since the last part publishes as this user. The refusals
    // in the table therefore hold for a genius too.
    ASSERT_EQ(code(control("POST", "genius/master", {{"userId", c.user.id}, {"master", true}})), 200);

    // Each row is wrong in one point only. The published order is EURUSD BUY, so "another symbol"
    // keeps BUY and "the other side" keeps EURUSD; were both wrong, one check could hide that the
    // other is gone.
    const struct {
        const char* why;
        QString copyId;
        const char* symbol;
        const char* direction;
    } cases[] = {
        {"unknown order", QStringLiteral("6999999"), "EURUSD", "BUY"},
        {"not a number", QStringLiteral("x1"), "EURUSD", "BUY"},
        {"closed order", closed, "GBPUSD", "SELL"},
        {"another symbol", published, "GBPUSD", "BUY"},
        {"the other side", published, "EURUSD", "SELL"},
    };
    for (const auto& entry : cases) {
        const QJsonObject answer = copy(c, entry.copyId, entry.symbol, entry.direction);
        EXPECT_EQ(code(answer), 400) << entry.why;
    }
    // Looks at both sides after all five refusals: the broker holds no position and the desk has
    // noted no link.
    EXPECT_TRUE(store().ordersOf(c.account.id, sandbox::OrderStatus::Open).isEmpty());
    EXPECT_TRUE(copies(published).isEmpty());

    // A genius cannot copy an order of its own.
    const QJsonObject own = data(control("POST", "genius/publish", {{"userId", c.user.id}, {"symbol", "EURUSD"}}));
    const QString ownId = own.value("followOrderId").toString();
    // With an empty id the refusal below would no longer be about copying oneself.
    ASSERT_FALSE(ownId.isEmpty());
    EXPECT_EQ(code(copy(c, ownId, "EURUSD", "BUY")), 400);
}

TEST_F(GeniusDeskTest, WhenTheGeniusClosesTheOrderItsCopiesCloseAtTheMarket) {
    setBid("EURUSD", "1.10000");
    const QString published = publishAsGenius("EURUSD", "BUY", "0.05");
    // Two copiers: one still holds the copy when the genius closes, the other has already closed
    // it.
    const Copier first = copier();
    const Copier second = copier();
    const qint64 a = data(copy(first, published, "EURUSD", "BUY", "0.01")).value("orderId").toInteger();
    const qint64 b = data(copy(second, published, "EURUSD", "BUY", "0.03")).value("orderId").toInteger();
    // A refused copy would give id 0, and the steps after this would look at the wrong order.
    ASSERT_TRUE(a && b);
    // A copier who closed the copy already is left alone.
    ASSERT_EQ(code(call("POST", "/trade/order/close", {{"accountId", second.account.accountId()}, {"orderId", b}},
                        second.user.token)),
              200);
    // Moved only after the second copier has closed, so the first one's gain comes from this
    // price: (1.10100 - 1.10012) x 0.01 x 100000 = 0.88 before commission.
    setBid("EURUSD", "1.10100");
    const sandbox::ExactDecimal before = reload(first.account).balance;

    ASSERT_EQ(code(control("POST", "genius/close", {{"followOrderId", published}})), 200);
    // The copies need not be closed yet when the control answers, so the test lets events run
    // until the broker shows it.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return store().order(a)->status == sandbox::OrderStatus::Closed; }));
    const QList<sandbox::TradeDeal> deals = store().dealsOfOrder(a);
    ASSERT_EQ(deals.size(), 1);
    EXPECT_EQ(deals.first().closeReason, "Closed with the genius's order");
    // A BUY closes at the bid, with no spread taken off again.
    EXPECT_EQ(deals.first().closePrice, sandbox::ExactDecimal::of("1.10100"));
    // Booked once: the gain less the commission, onto the copier's balance.
    EXPECT_EQ(reload(first.account).balance, before + deals.first().profit + deals.first().storage - deals.first().commission);
    // Still the one deal the copier made himself. A second would mean the genius's close reached a
    // position that was closed already.
    EXPECT_EQ(store().dealsOfOrder(b).size(), 1);

    const QJsonObject shown = data(detail(published));
    // The published order stays readable after the close: nothing is left open, yet openVolume
    // still tells its first size.
    EXPECT_TRUE(shown.value("alreadyCloseAll").toBool());
    EXPECT_EQ(shown.value("surplusVolume").toString(), "0");
    EXPECT_EQ(shown.value("openVolume").toString(), "0.05");
    EXPECT_FALSE(shown.value("lastCloseTime").toString().isEmpty());
    // A closed order leaves the feed.
    for (const QJsonValue& order : listOf(call("GET", "/follow/order/orderList", {{"pageSize", 100}})))
        EXPECT_NE(order.toObject().value("followOrderId").toString(), published);
}

TEST_F(GeniusDeskTest, AUserWhoIsAGeniusPublishesAnOpenPositionOnce) {
    const Copier c = copier();
    // An ordinary order without a copyId, so nothing but the user's missing status can stand
    // against publishing it.
    const QJsonObject opened = call("POST", "/trade/order/open",
                                    {{"accountId", c.account.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                     {"volume", "0.01"}, {"price", "0"}},
                                    c.user.token);
    ASSERT_EQ(code(opened), 200);
    // The order id comes as a number and goes back as text in openOrderId.
    const QString orderId = QString::number(data(opened).value("orderId").toInteger());
    EXPECT_FALSE(data(opened).value("publishOrderFlag").toBool()) << "not a genius";
    // Kept in one map, because the very same request is sent three times: refused before the
    // status, accepted after it, then repeated.
    const QVariantMap publish{{"accountId", c.account.accountId()}, {"openOrderId", orderId}};
    EXPECT_EQ(code(call("POST", "/follow/order/publishOrder", publish, c.user.token)), 400) << "not a genius";

    ASSERT_EQ(code(control("POST", "genius/master", {{"userId", c.user.id}, {"master", true}})), 200);
    // Reads the flag from the first position listed, so it is only right while the account holds
    // one. It asks anew at each call, since the flag changes with the status and with publishing.
    const auto publishable = [&] {
        return call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", c.account.accountId()}}, c.user.token)
            .value("data").toArray().first().toObject().value("publishOrderFlag").toBool();
    };
    EXPECT_TRUE(publishable()) << "a genius may publish its own position";
    const QJsonObject mine = call("GET", "/follow/master/mine", {}, c.user.token);
    EXPECT_TRUE(data(mine).value("master").toBool());
    const QJsonObject made = call("POST", "/follow/order/publishOrder", publish, c.user.token);
    ASSERT_EQ(code(made), 200) << made.value("msg").toString().toStdString();
    const QString published = data(made).value("followOrderId").toString();
    // The repeat answers with the first followOrderId and no error, so an app that lost the first
    // answer can ask again without making a second order.
    EXPECT_EQ(data(call("POST", "/follow/order/publishOrder", publish, c.user.token)).value("followOrderId").toString(),
              published)
        << "publishing again names the same order";

    const QJsonArray positions =
        call("GET", "/trade/query/holdPositionRealtime/list", {{"accountId", c.account.accountId()}}, c.user.token)
            .value("data").toArray();
    ASSERT_EQ(positions.size(), 1);
    // The flag drops once the position is published, though its owner is still a genius.
    EXPECT_FALSE(positions.first().toObject().value("publishOrderFlag").toBool()) << "published already";
    const QJsonArray own = listOf(call("POST", "/follow/order/mineOrder", {{"mineOrderType", "PUBLISH"}}, c.user.token));
    // One row after two publish requests: the repeat added nothing to the user's own list.
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own.first().toObject().value("followOrderId").toString(), published);
    EXPECT_EQ(own.first().toObject().value("userId").toString(), c.user.id);

    // Another user's position, a closed one, and a copy cannot be published.
    EXPECT_EQ(code(call("POST", "/follow/order/publishOrder", {{"accountId", c.account.accountId()}, {"openOrderId", "1"}},
                        c.user.token)),
              808);
    // An order of the desk, so that this genius has something of someone else's to copy.
    const QString desks = publishAsGenius("GBPUSD", "BUY", "0.01");
    const QJsonObject copiedAnswer = data(copy(c, desks, "GBPUSD", "BUY"));
    // The flag in the answer to opening already tells a copy from an own order. The contrast
    // follows: the same user's SELL without a copyId has it set.
    EXPECT_FALSE(copiedAnswer.value("publishOrderFlag").toBool()) << "a copy is not for publishing";
    const qint64 copied = copiedAnswer.value("orderId").toInteger();
    const QJsonObject fresh = data(call("POST", "/trade/order/open",
                                        {{"accountId", c.account.accountId()}, {"symbol", "EURUSD"}, {"direction", "SELL"},
                                         {"volume", "0.01"}, {"price", "0"}},
                                        c.user.token));
    EXPECT_TRUE(fresh.value("publishOrderFlag").toBool()) << "a genius's new order may be published";
    // Asks for it all the same, as the flag is only a hint to the app and the server must refuse
    // by itself.
    EXPECT_EQ(code(call("POST", "/follow/order/publishOrder",
                        {{"accountId", c.account.accountId()}, {"openOrderId", QString::number(copied)}}, c.user.token)),
              400);
    // Only an unknown type is wrong here, since the user is signed in; the next call has a known
    // type but no token and gets 401.
    EXPECT_EQ(code(call("POST", "/follow/order/mineOrder", {{"mineOrderType", "OTHER"}}, c.user.token)), 400);
    EXPECT_EQ(code(call("POST", "/follow/order/mineOrder", {{"mineOrderType", "PUBLISH"}})), 401);
}

TEST_F(GeniusDeskTest, WatchingAGeniusKeepsItInTheWatchListUntilStopped) {
    const Copier c = copier();
    const QJsonArray masters = control("GET", "genius/masters").value("data").toArray();
    // Picked by position in the masters list. The last of the five is the one without the genius
    // status, as the master flag checked further down shows.
    const QString aurora = masters.at(0).toObject().value("userId").toString();
    const QString lena = masters.at(4).toObject().value("userId").toString();
    const auto follow = [&](const QString& master, bool on) {
        return call("GET", "/follow/likeMaster/follow", {{"followFlag", on}, {"masterUserId", master}}, c.user.token);
    };
    ASSERT_EQ(code(follow(aurora, true)), 200);
    ASSERT_EQ(code(follow(lena, true)), 200);
    // Repeated on purpose: the list must hold two rows afterwards, not three.
    ASSERT_EQ(code(follow(aurora, true)), 200) << "watching twice is one watch";

    QJsonArray watched = listOf(call("GET", "/follow/likeMaster/followList", {{"pageNum", 1}, {"pageSize", 20}}, c.user.token));
    ASSERT_EQ(watched.size(), 2);
    // Collected in a set, so the test does not depend on the order of the list.
    QSet<QString> ids;
    for (const QJsonValue& row : watched) {
        ids.insert(row.toObject().value("masterId").toString());
        EXPECT_TRUE(row.toObject().value("followFlag").toBool());
        EXPECT_FALSE(row.toObject().value("nickname").toString().isEmpty());
    }
    EXPECT_EQ(ids, QSet<QString>({aurora, lena}));

    // Stopping uses the same call with the flag false, and must take away this one watch and leave
    // the other.
    ASSERT_EQ(code(follow(aurora, false)), 200);
    // No page numbers this time: the list answers without them too.
    watched = listOf(call("GET", "/follow/likeMaster/followList", {}, c.user.token));
    ASSERT_EQ(watched.size(), 1);
    EXPECT_EQ(watched.first().toObject().value("masterId").toString(), lena);
    // One who has lost the status can still be watched, whereas a user who never had it is refused
    // below.
    EXPECT_FALSE(watched.first().toObject().value("master").toBool());

    EXPECT_EQ(code(follow(c.user.id, true)), 400) << "not a genius";
    // Given so that the next refusal can only come from watching oneself; without the status it
    // would be the "not a genius" case over again.
    ASSERT_EQ(code(control("POST", "genius/master", {{"userId", c.user.id}, {"master", true}})), 200);
    EXPECT_EQ(code(follow(c.user.id, true)), 400) << "oneself";
    // A missing flag is an error and is not taken as either on or off. Everything else in this
    // request is right.
    EXPECT_EQ(code(call("GET", "/follow/likeMaster/follow", {{"masterUserId", aurora}}, c.user.token)), 400)
        << "no flag";
    // Complete but without a token, so 401 and not 400.
    EXPECT_EQ(code(call("GET", "/follow/likeMaster/follow", {{"followFlag", true}, {"masterUserId", aurora}})), 401);
}

TEST_F(GeniusDeskTest, TheWatchControlPlaysTheUserWithTheSameChecks) {
    const Copier c = copier();
    const QString aurora = control("GET", "genius/masters").value("data").toArray().at(0).toObject().value("userId").toString();
    // "on" is left out here and counts as true; stopping has to say false.
    ASSERT_EQ(code(control("POST", "genius/watch", {{"userId", c.user.id}, {"masterUserId", aurora}})), 200);
    // Read back through the app's endpoint with the user's token, to show that the control wrote
    // to the list the user sees.
    QJsonArray watched = listOf(call("GET", "/follow/likeMaster/followList", {}, c.user.token));
    ASSERT_EQ(watched.size(), 1);
    EXPECT_EQ(watched.first().toObject().value("masterId").toString(), aurora);
    ASSERT_EQ(code(control("POST", "genius/watch", {{"userId", c.user.id}, {"masterUserId", aurora}, {"on", false}})), 200);
    EXPECT_TRUE(listOf(call("GET", "/follow/likeMaster/followList", {}, c.user.token)).isEmpty());

    // Every row lacks or spoils one thing. In the third the user is no genius, so naming oneself
    // is refused for that reason first.
    const struct {
        QJsonObject args;
        const char* why;
    } refused[] = {{{{"masterUserId", aurora}}, "no user"},
                   {{{"userId", "no-such-user"}, {"masterUserId", aurora}}, "unknown user"},
                   {{{"userId", c.user.id}, {"masterUserId", c.user.id}}, "not a genius"},
                   {{{"userId", c.user.id}}, "no genius"}};
    for (const auto& r : refused)
        EXPECT_EQ(code(control("POST", "genius/watch", r.args)), 400) << r.why;
    // The list was empty before the refused calls and must be so after them, so none left a watch
    // behind.
    EXPECT_TRUE(listOf(call("GET", "/follow/likeMaster/followList", {}, c.user.token)).isEmpty());
}

TEST_F(GeniusDeskTest, TheActivityOpensAndClosesTheGeniusesOrders) {
    QSet<QString> actions;
    // Steps until two different actions were seen, at most 20 times. A third kind of action would
    // also end the loop early, and the two checks after it would then fail.
    for (int i = 0; i < 20 && actions.size() < 2; ++i) {
        const QJsonObject step = data(control("POST", "genius/step"));
        actions.insert(step.value("action").toString());
        // The details are read right after the step, so the reported action is held against the
        // real state of the order it names.
        const bool closed = data(detail(step.value("followOrderId").toString())).value("alreadyCloseAll").toBool();
        if (step.value("action").toString() == QLatin1String("close")) {
            EXPECT_TRUE(closed);
        } else if (step.value("action").toString() == QLatin1String("open")) {
            EXPECT_FALSE(closed);
        }
    }
    EXPECT_TRUE(actions.contains("open"));
    EXPECT_TRUE(actions.contains("close"));
}

TEST_F(GeniusDeskTest, AGeniussWeeklyRateIsTheWeeksClosesOverTheBalanceItStartedFromTheSameEverywhere) {
    // A genius's record is made with real money: a live account of 100000.
    const User user = makeUser();
    const Copier c{user, openAccount(user, sandbox::AccountType::Live)};
    // The percentage is measured against this money, so the deposit must be booked before the
    // first trade.
    deposit(c.account, "100000");
    ASSERT_EQ(code(control("POST", "genius/master", {{"userId", c.user.id}, {"master", true}})), 200);
    setBid("EURUSD", "1.10000");
    // One lot of EURUSD each time, where a move of 0.00001 is worth 1 USD. It runs twice at the
    // same price, giving one order to close and one to leave open.
    const auto publish = [&] {
        return data(control("POST", "genius/publish", {{"userId", c.user.id}, {"symbol", "EURUSD"}, {"volume", "1"}}));
    };
    const QJsonObject first = publish();
    const QString second = publish().value("followOrderId").toString();
    // 1.10512 - 1.10012 = 0.005, times 100000.
    setBid("EURUSD", "1.10512"); // each gains 500 before its commission
    ASSERT_EQ(code(control("POST", "genius/close", {{"followOrderId", first.value("followOrderId")}})), 200);
    // This answer gives orderId as text, unlike the order endpoints, which give a number; hence
    // toString() before the conversion.
    const QList<sandbox::TradeDeal> deals = store().dealsOfOrder(first.value("orderId").toString().toLongLong());
    ASSERT_EQ(deals.size(), 1);

    // The closed order's booked result over the balance before the close; the open order's
    // floating profit is none of it.
    const sandbox::ExactDecimal booked = deals.first().profit + deals.first().storage - deals.first().commission;
    const QString expected =
        (booked * sandbox::ExactDecimal(100)).dividedBy(reload(c.account).balance - booked, 2).toString();
    EXPECT_EQ(expected, "0.49") << "about 490 on 100000";
    // The market moves: the open order's floating profit changes, the week's result does not.
    for (const char* bid : {"1.10512", "1.09000"}) {
        setBid("EURUSD", bid);
        // Read from the order that is still open: its profitPercent is the genius's weekly rate
        // and not the result of that order.
        EXPECT_EQ(data(detail(second)).value("profitPercent").toString(), expected) << bid;
        EXPECT_EQ(data(call("GET", "/follow/master/masterInfo", {{"masterUserId", c.user.id}, {"masterType", "WEEK"}}, c.user.token))
                      .value("lastProfitPercent")
                      .toString(),
                  expected)
            << bid;
        // Without this the loop would pass in silence when the genius is missing from the ranking.
        bool ranked = false;
        for (const QJsonValue& entry : data(call("GET", "/follow/master/masterRankingList")).value("rankingList").toArray())
            if (entry.toObject().value("userId").toString() == c.user.id) {
                ranked = true;
                EXPECT_EQ(entry.toObject().value("profitPercent").toString(), expected) << bid;
                // Only the closed order is counted as a trade; the second one is still open.
                EXPECT_EQ(entry.toObject().value("totalTradeCount").toInt(), 1);
            }
        EXPECT_TRUE(ranked);
    }
}

// A user who holds no genius status has no days as a genius and no place in a period he did
// not trade in.
TEST_F(GeniusDeskTest, AUserWhoIsNoGeniusHasNoGeniusDaysAndNoPlaceInWeeksWithoutTrades) {
    const User user = makeUser();
    const Copier c{user, openAccount(user, sandbox::AccountType::Live)};
    // There is money but no trade, so an empty record cannot be put down to an empty account.
    deposit(c.account, "10000");
    const QJsonObject info = data(call("GET", "/follow/master/masterInfo", {{"masterUserId", c.user.id}}, c.user.token));
    EXPECT_FALSE(info.value("master").toBool());
    EXPECT_EQ(info.value("masterDays").toInteger(), 0);
    // The key is absent altogether; a 0 would still be an entry for a place the user does not
    // have.
    EXPECT_FALSE(info.contains("weekRanking"));
    for (const char* type : {"WEEK", "MONTH"}) {
        const QJsonArray periods = data(call("GET", "/follow/master/beMasterHistory",
                                             {{"masterType", type}, {"pageNum", 1}, {"pageSize", 20}}, c.user.token))
                                       .value("list")
                                       .toArray();
        // The user was made a moment ago, so no week or month has ended within the account's life.
        EXPECT_TRUE(periods.isEmpty()) << type << ": no week or month before the account was opened";
        for (const QJsonValue& period : periods) {
            EXPECT_EQ(period.toObject().value("closeCount").toInt(), 0);
            EXPECT_EQ(period.toObject().value("finalRanking").toInt(), 0) << type << " " << period.toObject().value("startTime").toString().toStdString();
        }
    }
}

// The records list the periods the account lived in: an account opened five weeks and two
// days ago has five past weeks and the months that ended since, none earlier.
TEST_F(GeniusDeskTest, TheRecordsStartWithTheWeekTheAccountWasOpened) {
    const User user = makeUser();
    const Copier c{user, openAccount(user, sandbox::AccountType::Live)};
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // The LL suffix keeps the product, and the sums built on it, in 64 bits.
    const qint64 day = 24LL * 3600 * 1000;
    const qint64 opened = now - (5 * 7 + 2) * day;
    // Moves the user's creation time back by 37 days directly in the table. The records must take
    // their start from there, as the account itself was opened just now.
    ASSERT_TRUE(server().database().query(QStringLiteral("UPDATE users SET created_ms = ? WHERE id = ?"), opened, user.id).run());
    const auto periodsOf = [&](const char* type) {
        return data(call("GET", "/follow/master/beMasterHistory", {{"masterType", type}, {"pageNum", 1}, {"pageSize", 20}},
                         c.user.token))
            .value("list")
            .toArray();
    };
    const QJsonArray weeks = periodsOf("WEEK");
    ASSERT_FALSE(weeks.isEmpty());
    // Thirty-seven days contain five week ends, or six when today is among the first two days of
    // its week. The test must pass on any day, hence a range.
    EXPECT_GE(weeks.size(), 5);
    EXPECT_LE(weeks.size(), 6);
    // Compares the end and not the start: the week of the opening began before it and still
    // belongs in the list.
    for (const QJsonValue& week : weeks)
        EXPECT_GT(week.toObject().value("endTime").toString().toLongLong(), opened) << "a week that ended before";
    // The list runs from the newest week to the oldest, so last() is the earliest. The times are
    // milliseconds written as text.
    const qint64 oldestStart = weeks.last().toObject().value("startTime").toString().toLongLong();
    // Together with the check on the ends this pins the oldest week: it starts no later than the
    // opening and ends after it.
    EXPECT_LE(oldestStart, opened) << "the week it was opened in is listed";
    // The same rule for months, whose number is left open because it depends on the date.
    for (const QJsonValue& month : periodsOf("MONTH"))
        EXPECT_GT(month.toObject().value("endTime").toString().toLongLong(), opened);
}

namespace {

// What reading a user's trading record answers: the code and whether figures came.
struct RecordAnswer {
    // The codes stay 0 until filled in, which is no answer code, so a forgotten field cannot pass
    // for 200.
    int masterInfo = 0;
    // Kept apart from the code, because masterInfo can answer 200 for a genius and still leave the
    // figures out.
    bool figures = false;
    int portfolio = 0;
    int daily = 0;
};

} // namespace

// Reads one user's record through three endpoints at once, as different viewers: the owner,
// another user, or nobody when the token is empty.
class GeniusRecordTest : public GeniusDeskTest {
protected:
    RecordAnswer read(const QString& masterUserId, const QString& token) {
        const QVariantMap who{{"masterUserId", masterUserId}};
        const QJsonObject info = call("GET", "/follow/master/masterInfo", who, token);
        // The presence of totalProfit stands for all the figures. The key is looked for and not
        // its value, since a user without trades has a record too.
        return RecordAnswer{code(info), data(info).contains("totalProfit"),
                            code(call("GET", "/follow/master/portfolio", who, token)),
                            code(call("GET", "/follow/master/dailyTradeData", who, token))};
    }
    // Sets the switch as the user would, with his own token. A failed ASSERT only leaves this
    // helper; the test itself goes on.
    void setTradeData(const User& user, bool on) {
        ASSERT_EQ(code(call("PUT", "/common/switch/updateSwitch",
                            {{"type", "TRADE_DATA"}, {"status", on ? "ENABLE" : "DISABLE"}}, user.token)),
                  200);
    }
};

TEST_F(GeniusRecordTest, ANonGeniussRecordAnswersOnlyToItsOwner) {
    const Copier owner = copier();
    const Copier other = copier();
    struct Case {
        QString token;
        bool answered;
        const char* who;
    };
    // The same record asked for by three viewers, the owner last.
    for (const Case& c : {Case{QString(), false, "nobody signed in"}, Case{other.user.token, false, "another user"},
                          Case{owner.user.token, true, "the user"}}) {
        const RecordAnswer a = read(owner.user.id, c.token);
        // Comparing with c.answered checks both ways in one line: 200 is demanded from the owner's
        // call and forbidden in the others.
        EXPECT_EQ(a.masterInfo == 200, c.answered) << c.who;
        EXPECT_EQ(a.figures, c.answered) << c.who;
        EXPECT_EQ(a.portfolio == 200, c.answered) << c.who;
        EXPECT_EQ(a.daily == 200, c.answered) << c.who;
    }
    // Refused like a user there is not, so ids cannot be told apart.
    EXPECT_EQ(read(owner.user.id, QString()).masterInfo, read("987654321", QString()).masterInfo);
}

TEST_F(GeniusRecordTest, AGeniusShowsTheTradingFiguresOnlyWhileTheSwitchIsOn) {
    const Copier genius = copier();
    const Copier viewer = copier();
    ASSERT_EQ(code(control("POST", "genius/master", {{"userId", genius.user.id}, {"master", true}})), 200);

    // Read before the switch is touched, so this shows what holds for a new genius: the figures
    // are hidden.
    RecordAnswer a = read(genius.user.id, viewer.user.token);
    EXPECT_EQ(a.masterInfo, 200) << "a genius's profile is public";
    EXPECT_FALSE(a.figures);
    // These two consist of figures only, so they are refused outright, while masterInfo still
    // answers with the profile.
    EXPECT_EQ(a.portfolio, 400);
    EXPECT_EQ(a.daily, 400);
    const QJsonObject header = data(call("GET", "/follow/master/masterInfo", {{"masterUserId", genius.user.id}}));
    EXPECT_FALSE(header.value("tradeDataFlag").toBool());
    EXPECT_TRUE(header.value("master").toBool());
    // Hidden figures are left out of the answer and not sent as zeros, which an app would show as
    // a real record.
    for (const char* hidden : {"totalProfit", "lastProfitPercent", "totalVolume", "profitCount", "lossCount", "tradeCycle"})
        EXPECT_FALSE(header.contains(QLatin1String(hidden))) << hidden;
    // The switch is for other viewers and does not hide a genius's record from himself.
    EXPECT_TRUE(read(genius.user.id, genius.user.token).figures) << "the genius sees his own";

    setTradeData(genius.user, true);
    // Now asked without a token: once switched on, the figures are open to everybody and not just
    // to signed-in users.
    a = read(genius.user.id, QString());
    EXPECT_EQ(a.masterInfo, 200);
    EXPECT_TRUE(a.figures);
    EXPECT_EQ(a.portfolio, 200);
    EXPECT_EQ(a.daily, 200);
    EXPECT_TRUE(data(call("GET", "/follow/master/masterInfo", {{"masterUserId", genius.user.id}})).value("tradeDataFlag").toBool());

    // The desk's own geniuses show theirs.
    const QString seeded = control("GET", "genius/masters").value("data").toArray().first().toObject().value("userId").toString();
    // The seeded ones were never switched on in this test, so they must come that way.
    EXPECT_TRUE(read(seeded, QString()).figures);
}

TEST_F(GeniusDeskTest, AGeniussPartialCloseTakesTheSameShareOfEveryCopy) {
    setBid("EURUSD", "1.10000");
    // A full lot makes the shares easy to read: closing 0.5 is half of it, closing 0.25 more a
    // quarter.
    const QString published = publishAsGenius("EURUSD", "BUY", "1");
    const Copier a = copier();
    const Copier b = copier();
    const qint64 small = data(copy(a, published, "EURUSD", "BUY", "0.30")).value("orderId").toInteger();
    // A copy of the least size, which cannot be halved.
    const qint64 least = data(copy(b, published, "EURUSD", "BUY", "0.01")).value("orderId").toInteger();
    ASSERT_TRUE(small && least);
    // Dereferences the order unchecked, so it may only be used with ids that exist; the ASSERT
    // above sees to that.
    const auto lotsOf = [&](qint64 orderId) { return store().order(orderId)->volume.toString(); };

    // Half of the genius's lots: half of each copy, never below the least lots.
    ASSERT_EQ(code(control("POST", "genius/close", {{"followOrderId", published}, {"volume", "0.5"}})), 200);
    // 0.30 x 0.5 = 0.15. The copies follow after the control has answered, hence the waiting.
    ASSERT_TRUE(testing_support::spinUntil([&] { return lotsOf(small) == "0.15"; })) << lotsOf(small).toStdString();
    // Half would be 0.005, under the least lot, so this copy stays whole until the genius closes
    // everything.
    EXPECT_EQ(lotsOf(least), "0.01");
    const QList<sandbox::TradeDeal> deals = store().dealsOfOrder(small);
    ASSERT_EQ(deals.size(), 1);
    EXPECT_EQ(deals.first().volume, sandbox::ExactDecimal::of("0.15"));
    EXPECT_EQ(deals.first().closeReason, "Partly closed with the genius's order");

    // A quarter of what it opened with is left: 0.30 x 0.25 = 0.075, the nearest step 0.08.
    ASSERT_EQ(code(control("POST", "genius/close", {{"followOrderId", published}, {"volume", "0.25"}})), 200);
    ASSERT_TRUE(testing_support::spinUntil([&] { return lotsOf(small) == "0.08"; })) << lotsOf(small).toStdString();

    // The rest closes the copies.
    ASSERT_EQ(code(control("POST", "genius/close", {{"followOrderId", published}})), 200);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return store().order(small)->status == sandbox::OrderStatus::Closed
               && store().order(least)->status == sandbox::OrderStatus::Closed;
    }));
    // 0.15, 0.07 and 0.08, which add up to the 0.30 opened: the lots rounded up in the second step
    // are made good in the last.
    EXPECT_EQ(store().dealsOfOrder(small).size(), 3);
}

TEST_F(GeniusDeskTest, TheCopiersTradeResultsNameTheCopyForThePartialAndTheFullClose) {
    setBid("EURUSD", "1.10000");
    const QString published = publishAsGenius("EURUSD", "BUY", "1");
    const Copier c = copier();
    // The topic carries the user's id, so only messages meant for this copier arrive.
    const QString topic = QStringLiteral("/topic/login_") + c.user.id;
    platform::StompClient client(QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(server().port())), {}, false);
    bool connected = false;
    // Signs in with the copier's own token. The callback counts as connected only when a frame
    // came and no error did.
    client.connectWithHeaders({{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + c.user.token}},
                              [&](const std::optional<platform::StompFrame>& frame, const QString& error) {
                                  connected = frame.has_value() && error.isNull();
                              });
    ASSERT_TRUE(testing_support::spinUntil([&] { return connected; }));
    // The trade results; the changes of the copier's objects (orders, money) are no toast.
    QList<QJsonObject> results;
    const platform::StompSubscription subscription = client.subscribe(topic, [&](const platform::StompFrame& m) {
        const QJsonObject message = QJsonDocument::fromJson(m.body).object();
        // Without this filter the size checks below would also count the messages that only say an
        // object has changed.
        if (!QStringList({"ACCOUNT", "ORDER", "FUNDS", "IDENTITY", "FUNDING"}).contains(message.value("type").toString()))
            results.append(message);
    });
    ASSERT_TRUE(subscription.isValid());
    // subscribe() returns before the server has handled the frame. A trade made earlier than that
    // would send its result to a topic with no listener, and the test would wait in vain.
    ASSERT_TRUE(testing_support::spinUntil([&] { return server().marketBroker()->hasSubscriber(topic); }));

    ASSERT_TRUE(data(copy(c, published, "EURUSD", "BUY", "0.30")).value("orderId").toInteger());
    // The copier's own opening gives the first result. Waiting for it here keeps it from being
    // counted as the answer to a later step.
    ASSERT_TRUE(testing_support::spinUntil([&] { return results.size() == 1; }));
    EXPECT_EQ(results.at(0).value("title").toString(), "Position opened");

    struct Step {
        const char* volume; // the genius's lots closed, all when empty
        const char* title;
    };
    // The order matters: the partial close has to come first, as nothing is left after the full
    // one.
    for (const Step& step : {Step{"0.5", "Copied order partly closed"}, Step{"", "Copied order closed"}}) {
        QJsonObject body{{"followOrderId", published}};
        // Looks at the first character: an empty text sends no volume at all, which asks for a
        // full close.
        if (*step.volume)
            body.insert("volume", step.volume);
        const qsizetype before = results.size();
        ASSERT_EQ(code(control("POST", "genius/close", body)), 200) << step.title;
        // One new message for each close of the genius.
        ASSERT_TRUE(testing_support::spinUntil([&] { return results.size() == before + 1; })) << step.title;
        EXPECT_EQ(results.last().value("type").toString(), "SUCCESS") << step.title;
        EXPECT_EQ(results.last().value("title").toString(), step.title);
        EXPECT_TRUE(results.last().value("content").toString().startsWith("EURUSD Buy "))
            << results.last().value("content").toString().toStdString();
    }
}

TEST_F(GeniusDeskTest, ACopyTheBrokerWouldNotCloseIsTriedAgain) {
    setBid("EURUSD", "1.10000");
    const QString published = publishAsGenius("EURUSD", "BUY", "0.05");
    const Copier c = copier();
    const qint64 copied = data(copy(c, published, "EURUSD", "BUY", "0.02")).value("orderId").toInteger();
    ASSERT_TRUE(copied);
    // The desk's own record of the published order leads to the genius's position and account,
    // which the direct close below needs.
    const std::optional<sandbox::PublishedOrder> order = server().genius().store().published(published.toLongLong());
    ASSERT_TRUE(order);
    const std::optional<sandbox::TradeAccount> geniusAccount = store().account(order->accountId);
    ASSERT_TRUE(geniusAccount);

    // The genius closes; before the copies follow, the market shuts (the copy cannot close).
    ASSERT_TRUE(engine().closePosition(*geniusAccount, order->orderId, QString()).ok());
    // Must come before events are processed; otherwise the copy would close at once and there
    // would be nothing to try again.
    server().market().setOpenOverride(QStringLiteral("EURUSD"), false);
    // Lets the copy's first attempt run into the shut market.
    QCoreApplication::processEvents();
    EXPECT_EQ(store().order(copied)->status, sandbox::OrderStatus::Open) << "refused while the market is shut";

    // Once it opens again the copy follows, without anybody asking.
    server().market().setOpenOverride(QStringLiteral("EURUSD"), std::nullopt);
    // Waits up to three retry intervals, since the next attempt may be nearly a whole one away.
    EXPECT_TRUE(testing_support::spinUntil(
        [&] { return store().order(copied)->status == sandbox::OrderStatus::Closed; },
        int(sandbox::GeniusDesk::kCopyRetry.count()) * 3));
}

TEST_F(GeniusDeskTest, GeniusFiguresAndRankingsCountLiveMoneyOnly) {
    // This trader has both kinds of account and the other user only a demo one, so a leak of demo
    // trades would show as a wrong sum here or as an extra user there.
    const User trader = makeUser();
    const sandbox::TradeAccount demo = openAccount(trader, sandbox::AccountType::Demo);
    const sandbox::TradeAccount live = openAccount(trader, sandbox::AccountType::Live);
    deposit(live, "10000");
    ASSERT_EQ(code(control("POST", "genius/master", {{"userId", trader.id}, {"master", true}})), 200);
    const User demoOnly = makeUser();
    const sandbox::TradeAccount demoOnlyAccount = openAccount(demoOnly, sandbox::AccountType::Demo);

    // One lot bought and sold on each of the three accounts, 50 pips up.
    const auto trade = [&](const User& user, const sandbox::TradeAccount& account) {
        // Sets the bid back to 1.10000 each time, because the round before left it at 1.10500; all
        // three trades thus open and close at the same prices.
        setBid("EURUSD", "1.10000");
        const QJsonObject opened = call("POST", "/trade/order/open",
                                        {{"accountId", account.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                                         {"volume", "1"}, {"price", "0"}},
                                        user.token);
        EXPECT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
        setBid("EURUSD", "1.10500");
        const qint64 orderId = data(opened).value("orderId").toInteger();
        EXPECT_EQ(code(call("POST", "/trade/order/close", {{"accountId", account.accountId()}, {"orderId", orderId}},
                            user.token)),
                  200);
        const QList<sandbox::TradeDeal> deals = store().dealsOfOrder(orderId);
        EXPECT_EQ(deals.size(), 1);
        // value(0) gives an empty deal when there is none, where first() would need an element;
        // the EXPECT above has then reported it.
        return deals.value(0);
    };
    // The demo trade of the same user comes first and gains as much as the live one, so counting
    // both would double the figures below.
    trade(trader, demo);
    const sandbox::TradeDeal liveDeal = trade(trader, live);
    trade(demoOnly, demoOnlyAccount);

    // By hand: (1.10500 - the ask it opened at) x 100000 USD a lot, less the commission.
    const sandbox::ExactDecimal gross =
        (sandbox::ExactDecimal::of("1.10500") - liveDeal.openPrice) * sandbox::ExactDecimal(100000);
    // With the usual spread the order opened at 1.10012, which makes 0.00488 x 100000 = 488.00.
    EXPECT_EQ(liveDeal.profit, gross.rounded(2));
    EXPECT_GT(gross, sandbox::ExactDecimal(400)) << "less than a pip of spread";
    // Net of commission, as the record and the rankings are compared with this sum and not with
    // the bare profit.
    const sandbox::ExactDecimal booked = liveDeal.profit - liveDeal.commission;

    const QJsonObject info = data(call("GET", "/follow/master/masterInfo", {{"masterUserId", trader.id}}, trader.token));
    EXPECT_EQ(info.value("totalTradeCount").toInt(), 1) << "the demo close is none of the record";
    EXPECT_EQ(info.value("totalProfit").toString(), booked.toString(2));
    EXPECT_EQ(info.value("profitCount").toInt(), 1);
    EXPECT_EQ(info.value("totalVolume").toString(), "1");
    // Over the 10000 the period started from.
    EXPECT_EQ(info.value("lastProfitPercent").toString(),
              (booked * sandbox::ExactDecimal(100)).dividedBy(sandbox::ExactDecimal(10000), 2).toString());
    // With a single deal the mean is that deal's own time. Deal times are in milliseconds, and the
    // division drops the part of a second.
    EXPECT_EQ(info.value("tradeCycle").toInteger(), (liveDeal.closeTime - liveDeal.openTime) / 1000) << "mean seconds held";

    // The genius ranking: the same rate.
    bool ranked = false;
    for (const QJsonValue& entry : data(call("GET", "/follow/master/masterRankingList")).value("rankingList").toArray())
        if (entry.toObject().value("userId").toString() == trader.id) {
            ranked = true;
            // Compared with the rate from masterInfo, so the two views cannot drift apart.
            EXPECT_EQ(entry.toObject().value("profitPercent").toString(), info.value("lastProfitPercent").toString());
        }
    EXPECT_TRUE(ranked);

    // The day's profit ranking: the live close alone, with the first place's reward; the
    // user who traded demo money only is not in it.
    const QJsonObject day = data(call("GET", "/follow/master/profitRankingList", {{"daysAgo", 0}}, trader.token));
    // Here data.list is an object that holds the ranking and the viewer's own row, so listOf()
    // does not fit.
    const QJsonArray list = day.value("list").toObject().value("profitRankingList").toArray();
    // Two users closed with a gain today; only the one who did it with live money is listed.
    ASSERT_EQ(list.size(), 1);
    const QJsonObject first = list.first().toObject();
    // userId is a number in this answer, whereas the genius ranking has it as text.
    EXPECT_EQ(QString::number(first.value("userId").toInteger()), trader.id);
    EXPECT_EQ(first.value("profit").toString(), booked.toString(2));
    EXPECT_EQ(first.value("reward").toString(), "100");
    const QJsonObject own = data(call("GET", "/follow/master/profitRankingList", {{"daysAgo", 0}}, demoOnly.token))
                                .value("list").toObject().value("currentUserProfitInfo").toObject();
    // The viewer's own row is there even without a place, and "0" stands for not ranked.
    EXPECT_EQ(own.value("ranking").toString(), "0");
    EXPECT_EQ(own.value("reward").toString(), "0");

    // The Home pop-ups come from these rankings.
    const QJsonObject eject = data(call("GET", "/follow/master/masterEject", {}, trader.token));
    // Only some place is asked for, since the desk's seeded geniuses are ranked too and may stand
    // higher.
    EXPECT_GE(eject.value("weekRanking").toInt(), 1);
    EXPECT_GE(eject.value("monthRanking").toInt(), 1);
    const QJsonObject popup = data(call("GET", "/follow/master/profitRankingPopup", {}, trader.token));
    EXPECT_TRUE(popup.value("inRankingList").toBool());
    EXPECT_EQ(popup.value("ranking").toString(), "1");
    // No prize is paid into an account: the pop-up names no reward as credited.
    EXPECT_TRUE(popup.value("reward").toString().isEmpty());
    EXPECT_FALSE(data(call("GET", "/follow/master/profitRankingPopup", {}, demoOnly.token)).value("inRankingList").toBool());
    // Zero again means no place, so the app has nothing to pop up.
    EXPECT_EQ(data(call("GET", "/follow/master/masterEject", {}, demoOnly.token)).value("weekRanking").toInt(), 0);
}

// A copied order earns the cashback of its tier, the tiers being those the front
// configuration quotes to the copy sheet, by the lots the broker opened; it lands in the
// bonus centre once, whatever the request claimed and however often the centre is read.
TEST_F(GeniusDeskTest, ACopyEarnsItsTiersCashbackOnceInTheBonusCentre) {
    const QJsonObject config = call("GET", "/front/common/config", {{"keys", "followerRewardRule"}});
    // The configuration value is itself JSON written into a string, so it is parsed a second time.
    // Reading the tiers from here ties the amounts paid to the amounts quoted.
    const QJsonArray tiers =
        QJsonDocument::fromJson(data(config).value("followerRewardRule").toString().toUtf8()).array();
    ASSERT_EQ(tiers.size(), 3);
    // The reward is a JSON number and is turned into text to be read as an exact decimal. A
    // missing one becomes zero, which the check for a positive sign in the loop catches.
    const auto rewardOf = [&](int tier) {
        return sandbox::ExactDecimal::parse(QString::number(tiers.at(tier).toObject().value("reward").toDouble()))
            .value_or(sandbox::ExactDecimal());
    };
    // Falls back to -1 and not to zero, so that an unreadable answer cannot be mistaken for a
    // bonus of nothing, which the last part of the test expects.
    const auto bonusOf = [&](const User& user) {
        return sandbox::ExactDecimal::parse(
                   data(call("GET", "/activity/bonus/bonusInfo", {}, user.token)).value("bonus").toString())
            .value_or(sandbox::ExactDecimal::of("-1"));
    };
    // Picks the records whose source is COPY, so bonuses of another kind would not disturb the
    // count.
    const auto cashbackRecords = [&](const User& user) {
        QJsonArray found;
        const QJsonObject answer =
            call("POST", "/activity/bonus/bonusRecord", {{"pageNum", 1}, {"pageSize", 50}}, user.token);
        for (const QJsonValue& record : listOf(answer))
            if (record.toObject().value("source").toString() == QLatin1String("COPY"))
                found.append(record);
        return found;
    };

    setBid("EURUSD", "1.10000");
    const QString published = publishAsGenius("EURUSD", "BUY", "0.05");
    struct Case {
        const char* lots;
        int tier;
    };
    // The lots sit on both sides of each limit: exactly 1 and exactly 5 still belong to the lower
    // tier, and 0.01 more moves to the next.
    const Case cases[] = {{"0.01", 0}, {"1", 0}, {"1.01", 1}, {"5", 1}, {"5.01", 2}};
    for (const Case& c : cases) {
        // A new user in each round, so the whole bonus is the cashback of this one order.
        const Copier copying = copier();
        // What the request says beside its lots is not the broker's to believe.
        const QJsonObject made = call("POST", "/trade/order/open",
                                      {{"accountId", copying.account.accountId()}, {"symbol", "EURUSD"},
                                       {"direction", "BUY"}, {"volume", c.lots}, {"price", "0"}, {"copyId", published},
                                       {"reward", "500"}, {"cashback", "500"}, {"bonus", "500"}, {"lots", "20"}},
                                      copying.user.token);
        ASSERT_EQ(code(made), 200) << c.lots << " " << made.value("msg").toString().toStdString();
        const sandbox::ExactDecimal reward = rewardOf(c.tier);
        ASSERT_GT(reward.sign(), 0);
        // Reading is repeated because it must not pay: a cashback granted on each read would grow
        // from one round to the next.
        for (int read = 0; read < 3; ++read)
            EXPECT_EQ(bonusOf(copying.user), reward) << c.lots << " lots, read " << read;
        const QJsonArray records = cashbackRecords(copying.user);
        ASSERT_EQ(records.size(), 1) << c.lots;
        // Compared as decimals, so 5 and 5.00 count as the same amount.
        EXPECT_EQ(sandbox::ExactDecimal::parse(records.first().toObject().value("money").toString())
                      .value_or(sandbox::ExactDecimal()),
                  reward);
        EXPECT_EQ(records.first().toObject().value("status").toString(), "VALID");
    }

    // A position closed in part still counts the lots it opened with, and is paid once.
    const Copier closing = copier();
    // 1.5 lots fall in the second tier. After 1 is closed the 0.5 left would fall in the first, so
    // a tier taken from the remaining lots would show.
    const QJsonObject opened = copy(closing, published, "EURUSD", "BUY", "1.5");
    ASSERT_EQ(code(opened), 200) << opened.value("msg").toString().toStdString();
    const qint64 orderId = data(opened).value("orderId").toInteger();
    // Read before the close as well, to show that the cashback comes with the opening.
    EXPECT_EQ(bonusOf(closing.user), rewardOf(1));
    ASSERT_EQ(code(call("POST", "/trade/order/close",
                        {{"accountId", closing.account.accountId()}, {"orderId", orderId}, {"volume", "1"}, {"price", "0"}},
                        closing.user.token)),
              200);
    // The same amount as before: neither lowered to the tier of 0.5 lots nor paid again for the
    // close.
    EXPECT_EQ(bonusOf(closing.user), rewardOf(1));
    EXPECT_EQ(cashbackRecords(closing.user).size(), 1);

    // An order of one's own, not a copy, earns none.
    const Copier plain = copier();
    // The same symbol and direction as the copies but without a copyId, so only the missing link
    // can explain the missing cashback.
    ASSERT_EQ(code(call("POST", "/trade/order/open",
                        {{"accountId", plain.account.accountId()}, {"symbol", "EURUSD"}, {"direction", "BUY"},
                         {"volume", "0.5"}, {"price", "0"}},
                        plain.user.token)),
              200);
    // A default ExactDecimal is zero, and since bonusOf() gives -1 when it cannot read the answer,
    // this is a zero the bonus centre really reported.
    EXPECT_EQ(bonusOf(plain.user), sandbox::ExactDecimal());
    EXPECT_TRUE(cashbackRecords(plain.user).isEmpty());
}

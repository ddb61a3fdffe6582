/*
 * Runs the market socket against a sandbox server and compares what its listeners hear with what
 * the server says it published. A test connects, waits until the server lists the subscriptions,
 * steps the market and then spins the event loop until the ticks have arrived. The signed-in user
 * and token live in the fixture and reach the socket through process-wide hooks, so a sign-in sets
 * them first and posts its notification afterwards. The shared socket, the hooks and the reconnect
 * delay outlive a single test and are put back in TearDown. The history test stands apart, with a
 * sandbox and a socket of its own.
 */
#include "config/ConfigHooks.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/model/OVRINMarketHooks.h"
#include "market/core/usertopic/UserTopic.h"
#include "market/core/socket/OVRINDemoQuotationSocket.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/view/Label.h"
#include "market/MarketTestSupport.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/base/KitHooks.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>

using testing_support::SandboxFixture;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

const QString kMarketPath = QStringLiteral("/webSocket/market");

// A listener that writes what it hears into a shared log, as "name:code".
class Listener : public QObject, public OVRINQuotationWebSocketDelegate {
public:
    // The log is kept by reference and shared between listeners, which is what makes the order
    // among them visible; it must be declared before the listeners that write to it.
    Listener(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& tick) override {
        m_log.append(m_name + u':' + tick.s);
        // Stores a copy, so what was heard stays as it was when later ticks come in.
        ticks.append(tick);
    }
    void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) override { rates.append(rate); }
    void ovrin_socket_onQuotationSocketConnectChanged(bool connected, const QString&) override {
        connections.append(connected);
    }
    // These lists grow over the whole test. Clearing the log does not touch them, so after a
    // second step a test waits for twice the number of quotes.
    QList<OVRINLatestQuotationModelzqv> ticks;
    QList<OVRINLatestRateModelzqv> rates;
    QList<bool> connections;

private:
    QString m_name;
    QStringList& m_log;
};

class MarketSocket : public markettest::MarketSandboxSuite<kittest::KitScreenFixture> {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        // A fatal failure here ends SetUp, and the test body is then not run; the reset keeps
        // sessions and subscriptions of an earlier test out of this one's counts.
        ASSERT_TRUE(sandbox().reset());
        sandbox().useForDeployment();
        platform::AppState::shared().becomeActive();
        // Reconnects start from a short delay so that tests which drop the connection stay quick.
        // The setting is static and would carry over, so TearDown restores the regular value.
        OVRINWebSocketzqv::setDefaultReconnectBaseDelay(20);
        // The hooks capture the fixture and read its members at each call, so a changed user or
        // token counts at once without installing them again. For the same reason they must be
        // gone before the fixture is.
        ConfigHooks::shared().isLogin = [this] { return !m_userId.isEmpty(); };
        ConfigHooks::shared().userId = [this] { return m_userId; };
        OVRINNetworkHooks::shared().token = [this] { return m_token; };
    }
    void TearDown() override {
        // The socket goes first, while the hooks it may ask for user and token still answer.
        OVRINQuotationSocketzqv::resetSharedInstance();
        ConfigHooks::shared() = ConfigHooks{};
        OVRINNetworkHooks::shared().token = nullptr;
        OVRINNetworkHooks::shared().sessionRejected = nullptr;
        OVRINMarketHooks::shared() = OVRINMarketHooks{};
        KitHooks::shared().openURL = nullptr;
        OVRINWebSocketzqv::setDefaultReconnectBaseDelay(OVRINWebSocketzqv::kReconnectBaseDelayMs);
        kittest::KitScreenFixture::TearDown();
    }

    // Looked up at each use instead of being stored, because TearDown resets the shared instance.
    static OVRINQuotationSocketzqv& socket() { return OVRINQuotationSocketzqv::sharedInstance(); }

    // This is the server's view, not the client's. The list is compared as a whole, so expected
    // topics are written in the order exchange_rate, latest_quotation, login.
    static QStringList serverSubscriptions() { return markettest::marketSubscriptions(sandbox()); }
    static bool step(int count = 1) {
        // An object as the answer means that the step was accepted. It does not mean that the
        // ticks have arrived, so callers still wait on their listeners.
        return sandbox().control("POST", QStringLiteral("market/step"), {{"count", count}}).isObject();
    }
    // The sandbox's current prices by code, as the ticks carry them.
    static QHash<QString, QJsonObject> serverQuotes() {
        // Holds the prices as of this call. Read it after the step whose ticks are to be checked
        // and before the next one, or the prices will have moved on.
        QHash<QString, QJsonObject> quotes;
        for (const QJsonValue& q : sandbox().control("GET", QStringLiteral("market")).toObject().value("quotes").toArray())
            quotes.insert(q.toObject().value("s").toString(), q.toObject());
        return quotes;
    }
    // A session of the sandbox for the user, as a sign-in gets it.
    static QString issueToken(const QString& userId) {
        // An answer without a token does not fail here: the missing value reads as an empty
        // string, which the fixture treats as signed out.
        return sandbox().control("POST", QStringLiteral("api/session"), {{"userId", userId}}).toObject().value("token").toString();
    }
    // Signs the user in with a fresh session (an empty id signs out), as the user session
    // tells of it.
    void signIn(const QString& userId) {
        // Both members are set before the post, because observers ask the hooks while the
        // notification is being delivered and would otherwise see the previous user or token.
        m_userId = userId;
        m_token = userId.isEmpty() ? QString() : issueToken(userId);
        platform::NotificationCenter::defaultCenter().post(kUserInfoChangeNotification);
    }
    // The users the server's market connections act for ("" for an anonymous one).
    static QStringList serverUsers() {
        // Gives one entry per connection, so a comparison with a list of one user also proves that
        // no second connection is left open.
        QStringList users;
        for (const QJsonValue& session : sandbox().sessions(kMarketPath))
            users.append(session.toObject().value("userId").toString());
        return users;
    }
    static bool connectAndSubscribe() {
        socket().connect();
        // Waits for both ends: the client counts itself subscribed, and the server lists the
        // topics. It asks for at least two because a signed-in user adds a third, the login topic.
        return spinUntil([] { return socket().priceStream().isSubscribed() && serverSubscriptions().size() >= 2; });
    }

    QString m_userId;
    QString m_token;
};

const QStringList kPriceTopics{QStringLiteral("/topic/exchange_rate/*"), QStringLiteral("/topic/latest_quotation/*")};

} // namespace

TEST_F(MarketSocket, EveryTickAndRateReachesEveryListenerInOrderAsPublished) {
    QStringList log;
    Listener first("first", log), second("second", log);
    socket().addDelegate(&first);
    socket().addDelegate(&second);
    ASSERT_TRUE(connectAndSubscribe());
    EXPECT_EQ(serverSubscriptions(), kPriceTopics);
    EXPECT_EQ(first.connections, QList<bool>{true});

    ASSERT_TRUE(step());
    const QHash<QString, QJsonObject> quotes = serverQuotes();
    // A step sends one tick per quote and eight rates. Waiting for the rates as well makes sure
    // that the step has come through completely.
    ASSERT_TRUE(spinUntil([&] { return first.ticks.size() == quotes.size() && first.rates.size() == 8; }));
    EXPECT_EQ(second.ticks.size(), quotes.size());
    // Each tick is handed to both listeners before the next one arrives.
    for (qsizetype i = 0; i + 1 < log.size(); i += 2) {
        // The log must read first, second, first, second. Cutting 6 characters removes "first:"
        // and 7 remove "second:", so what is left of both entries is the same code.
        EXPECT_TRUE(log.at(i).startsWith("first:")) << log.at(i).toStdString();
        EXPECT_EQ(log.at(i).mid(6), log.at(i + 1).mid(7));
    }
    for (const OVRINLatestQuotationModelzqv& tick : first.ticks) {
        // A code the server does not know gives an empty object here, so a made-up tick fails the
        // comparisons. Prices are compared as text, digit for digit.
        const QJsonObject sent = quotes.value(tick.s);
        EXPECT_EQ(tick.a, sent.value("a").toString()) << tick.s.toStdString();
        EXPECT_EQ(tick.b, sent.value("b").toString());
        EXPECT_EQ(tick.t, sent.value("t").toDouble());
    }
    QSet<QString> currencies;
    for (const OVRINLatestRateModelzqv& rate : first.rates)
        currencies.insert(rate.c);
    EXPECT_TRUE(currencies.contains("JPY") && currencies.contains("USD"));

    // A listener that is destroyed drops out by itself.
    {
        QStringList otherLog;
        // It is destroyed at the end of this block without being removed. The step that follows
        // would call into freed memory if the socket still held it.
        auto gone = std::make_unique<Listener>("gone", otherLog);
        socket().addDelegate(gone.get());
    }
    const qsizetype before = first.ticks.size();
    ASSERT_TRUE(step());
    ASSERT_TRUE(spinUntil([&] { return first.ticks.size() == before + quotes.size(); }));
    socket().removeDelegate(&second);
    socket().removeDelegate(nullptr);
    // One listener destroyed itself out of the list, one was removed, and removing null changed
    // nothing, which leaves the first.
    EXPECT_EQ(socket().delegateCount(), 1);
}

TEST_F(MarketSocket, AListenerOfOneSymbolHearsThatSymbolsTicksInItsTurnAndEveryRate) {
    QStringList log;
    Listener gold("gold", log), all("all", log);
    socket().addDelegate(&gold, QStringLiteral("XAUUSD"));
    socket().addDelegate(&all);
    ASSERT_TRUE(connectAndSubscribe());
    EXPECT_EQ(gold.connections, QList<bool>{true});

    ASSERT_TRUE(step());
    const QHash<QString, QJsonObject> quotes = serverQuotes();
    ASSERT_TRUE(quotes.contains("XAUUSD") && quotes.contains("EURUSD"));
    // The wait is on the listener of every tick: once it has them all, the step is over, and the
    // single gold tick is a final count and not an early look.
    ASSERT_TRUE(spinUntil([&] { return all.ticks.size() == quotes.size() && gold.rates.size() == 8; }));
    ASSERT_EQ(gold.ticks.size(), 1);
    EXPECT_EQ(gold.ticks.first().s, "XAUUSD");
    EXPECT_EQ(gold.ticks.first().a, quotes.value("XAUUSD").value("a").toString());
    EXPECT_EQ(gold.ticks.first().b, quotes.value("XAUUSD").value("b").toString());
    // Added first, it hears its tick before the listener of every tick does.
    const qsizetype at = log.indexOf("gold:XAUUSD");
    // indexOf answers -1 when nothing is found, and the entry after the match is read next, so
    // both bounds are checked before the log is indexed.
    ASSERT_GE(at, 0);
    ASSERT_LT(at + 1, log.size());
    EXPECT_EQ(log.at(at + 1), "all:XAUUSD");

    // Its row comes to show another symbol.
    socket().followSymbol(&gold, QStringLiteral("EURUSD"));
    EXPECT_EQ(socket().followedSymbol(&gold), "EURUSD");
    // Emptied so that the next search finds entries of the coming step alone.
    log.clear();
    ASSERT_TRUE(step());
    ASSERT_TRUE(spinUntil([&] { return all.ticks.size() == 2 * quotes.size(); }));
    ASSERT_EQ(gold.ticks.size(), 2);
    EXPECT_EQ(gold.ticks.last().s, "EURUSD");
    EXPECT_EQ(log.at(log.indexOf("gold:EURUSD") + 1), "all:EURUSD");

    socket().removeDelegate(&gold);
    // Null means not listed at all, which differs from an empty symbol, the mark of a listener of
    // every tick.
    EXPECT_TRUE(socket().followedSymbol(&gold).isNull());
    ASSERT_TRUE(step());
    ASSERT_TRUE(spinUntil([&] { return all.ticks.size() == 3 * quotes.size(); }));
    EXPECT_EQ(gold.ticks.size(), 2) << "a removed listener hears no more ticks";
    EXPECT_EQ(socket().delegateCount(), 1);
}

TEST_F(MarketSocket, AnotherQuoteGroupReplacesOnlyThePriceTopics) {
    QStringList log;
    Listener listener("l", log);
    socket().addDelegate(&listener);
    ASSERT_TRUE(connectAndSubscribe());
    // The sign-in adds a third topic that has nothing to do with the quote group, so the test can
    // see it survive the change of group.
    signIn("42");
    ASSERT_TRUE(spinUntil([] { return serverSubscriptions().size() == 3; }));

    socket().updateGroup("VIP");
    EXPECT_EQ(socket().groupId(), "VIP");
    ASSERT_TRUE(spinUntil([] {
        return serverSubscriptions() == QStringList{"/topic/exchange_rate_VIP/*", "/topic/latest_quotation_VIP/*",
                                                    "/topic/login_42"};
    })) << serverSubscriptions().join(", ").toStdString();
    // The identifier names this one subscription. If it is still the same after the repeated
    // updateGroup, the topic was not dropped and subscribed anew.
    const QString vipTicks = socket().webSocket()->ovrin_subTaskWithTopic("/topic/latest_quotation_VIP/*")->taskIdentifer;

    // The VIP group's asks lie closer to the bids.
    ASSERT_TRUE(step());
    const QHash<QString, QJsonObject> quotes = serverQuotes();
    ASSERT_TRUE(spinUntil([&] { return listener.ticks.size() == quotes.size(); }));
    int narrower = 0;
    for (const OVRINLatestQuotationModelzqv& tick : listener.ticks) {
        EXPECT_EQ(tick.b, quotes.value(tick.s).value("b").toString());
        // Adds 1 for each ask that differs from the plain group's. The bids must be equal, so a
        // differing ask is what shows that the ticks belong to the VIP group.
        narrower += tick.a != quotes.value(tick.s).value("a").toString();
    }
    EXPECT_GT(narrower, 0);

    socket().updateGroup("VIP");
    EXPECT_EQ(socket().webSocket()->ovrin_subTaskWithTopic("/topic/latest_quotation_VIP/*")->taskIdentifer, vipTicks)
        << "the same group changes nothing";
    // An empty group leads back to the topics without a suffix, and the login topic is again left
    // alone.
    socket().updateGroup(QString());
    ASSERT_TRUE(spinUntil([] { return serverSubscriptions() == QStringList(kPriceTopics) + QStringList{"/topic/login_42"}; }));
}

TEST_F(MarketSocket, ALostConnectionSubscribesTheSameTopicsAgain) {
    QStringList log;
    Listener listener("l", log);
    socket().addDelegate(&listener);
    // Group and user are set before there is a connection, so connecting has to pick up both;
    // nothing announces them again afterwards.
    socket().updateGroup("DEMO");
    signIn("7");
    ASSERT_TRUE(connectAndSubscribe());
    const QStringList expected{"/topic/exchange_rate_DEMO/*", "/topic/latest_quotation_DEMO/*", "/topic/login_7"};
    ASSERT_TRUE(spinUntil([&] { return serverSubscriptions() == expected; }));

    // Observed from here on, after the topic is up, so the first entry is the loss itself and not
    // the initial connect.
    QList<bool> topicLink;
    QObject::connect(&UserTopic::shared().link(), &LiveLink::upChanged, &listener, [&](bool up) { topicLink.append(up); });
    ASSERT_TRUE(sandbox().dropSockets(QStringLiteral("abort"), kMarketPath));
    // The three reports are the first connect, the loss and the return. Further ones are
    // tolerated, since the first three alone are compared.
    ASSERT_TRUE(spinUntil([&] { return listener.connections.size() >= 3; }));
    EXPECT_EQ(listener.connections.mid(0, 3), (QList<bool>{true, false, true}));
    ASSERT_TRUE(spinUntil([&] { return serverSubscriptions() == expected; }))
        << serverSubscriptions().join(", ").toStdString();
    EXPECT_EQ(socket().tradeResultUserId(), "7");
    EXPECT_EQ(topicLink, (QList<bool>{false, true})) << "the user topic's link went down with the socket and came back";

    ASSERT_TRUE(step());
    ASSERT_TRUE(spinUntil([&] { return !listener.ticks.isEmpty(); }));
}

// The prices are live while the socket is connected: a loss that a reconnect mends within
// the grace is not told; a longer one is, once, and so is the return.
TEST_F(MarketSocket, ThePricesAreNotLiveOnceTheSocketHasBeenDownForTheGraceAndLiveAgainAtOnce) {
    // Counts notifications rather than states, so a change told twice, or one told for each
    // reconnect attempt, would show.
    int told = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, OVRINQuotationSocketzqv::kPricesLiveChangedNotification, [&](const platform::Notification&) { ++told; });
    ASSERT_TRUE(connectAndSubscribe());
    EXPECT_TRUE(socket().pricesLive());
    ASSERT_TRUE(sandbox().dropSockets(QStringLiteral("abort"), kMarketPath));
    ASSERT_TRUE(spinUntil([&] { return socket().connected(); }));
    testing_support::spinFor(int(OVRINQuotationSocketzqv::kNotLiveGrace.count()) + 200); // past the grace: the time is the subject
    EXPECT_TRUE(socket().pricesLive()) << "a loss mended within the grace";
    EXPECT_EQ(told, 0);

    // With the broker stopped, reconnecting cannot succeed, so this loss is bound to outlast the
    // grace.
    ASSERT_TRUE(sandbox().stopBroker());
    ASSERT_TRUE(spinUntil([&] { return !socket().pricesLive(); }, 5000));
    EXPECT_EQ(told, 1);
    ASSERT_TRUE(sandbox().startBroker());
    ASSERT_TRUE(spinUntil([&] { return socket().pricesLive(); }, 5000));
    EXPECT_TRUE(socket().connected());
    // One notification for the loss and one for the return, however many attempts lay in between.
    EXPECT_EQ(told, 2);
}

TEST_F(MarketSocket, TheUsersTopicFollowsTheSignedInUserAndItsReaderHandsEachKindOn) {
    UserTopic::Handlers& handlers = UserTopic::shared().handlers();
    // A copy of the handlers as they were. They belong to the shared UserTopic, and the last line
    // of the test puts them back for the tests that follow.
    const UserTopic::Handlers installed = handlers;
    int unread = 0;
    QList<user_topic::TradeResult> results;
    // Takes the place of the installed handler. The toast is still expected below, so showing it
    // must not depend on this one.
    handlers.tradeResult = [&](const user_topic::TradeResult& result) {
        ++unread;
        results.append(result);
    };
    QStringList opened;
    // Records the link instead of opening it, so the test can tell which taps led anywhere.
    KitHooks::shared().openURL = [&](const QString& url, platform::ViewController*, const QVariantMap&) {
        opened.append(url);
        return true;
    };
    ASSERT_TRUE(connectAndSubscribe());
    EXPECT_EQ(serverSubscriptions(), kPriceTopics) << "nobody signed in";
    EXPECT_FALSE(UserTopic::shared().link().isUp());

    signIn("42");
    ASSERT_TRUE(spinUntil([] { return serverSubscriptions().contains("/topic/login_42"); }));
    EXPECT_TRUE(UserTopic::shared().link().isUp()) << "the states of the user's objects follow it";
    const QString session42 = m_token;
    platform::NotificationCenter::defaultCenter().post(kUserInfoChangeNotification); // a refresh of the same user
    // There is no event to wait for when nothing should happen, so the test gives a wrong second
    // subscription a moment to appear before counting.
    spinFor(50);
    EXPECT_EQ(m_token, session42);
    EXPECT_EQ(serverSubscriptions().count("/topic/login_42"), 1);

    const QJsonObject result{{"userId", "42"}, {"type", "SL"}, {"title", "Stop loss"},
                             {"content", "EURUSD buy 0.10 closed at 1.08421"}, {"link", "ovrin://qvx/app/main?tab=trade"},
                             {"accountId", 9001}, {"orderId", 77}};
    ASSERT_EQ(sandbox().publishTradeResult("42", result), 1);
    OVRINCommonToastViewzqv* toast = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        // Searches all widgets because the toast is not handed to the test. One that is already
        // dismissing is passed over, or a toast on its way out could be taken for the new one.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<OVRINCommonToastViewzqv*>(w); t && !t->isDismissing())
                toast = t;
        return toast != nullptr;
    }));
    EXPECT_EQ(unread, 1);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results.first().kind, "SL");
    // The account number is sent as a JSON number and arrives as text, while the order number
    // stays a number.
    EXPECT_EQ(results.first().accountId, "9001");
    EXPECT_EQ(results.first().orderId, 77);
    EXPECT_EQ(toast->style(), ToastStyle::StopLossTakeProfit);
    EXPECT_EQ(toast->title(), "Stop loss");
    EXPECT_EQ(toast->subtitle(), "EURUSD buy 0.10 closed at 1.08421");
    settle();
    driver->tap(toast->titleLabel());
    settle();
    EXPECT_EQ(opened, QStringList{"ovrin://qvx/app/main?tab=trade"});

    // A record that names another user is not shown; a link outside the app is not opened.
    const auto shownToastOf = [](ToastStyle style) -> OVRINCommonToastViewzqv* {
        // Searching by style tells the toasts apart here, since the three results carry the same
        // title and text.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* t = qobject_cast<OVRINCommonToastViewzqv*>(w); t && !t->isDismissing() && t->style() == style)
                return t;
        return nullptr;
    };
    QJsonObject other = result;
    // The record names user 99 but is published on the topic of user 42, so the topic alone would
    // let it through; the id inside the record has to decide.
    other["userId"] = "99";
    other["type"] = "MARGIN_CALL";
    ASSERT_EQ(sandbox().publishTradeResult("42", other), 1);
    QJsonObject outside = result;
    outside["type"] = "STOP_OUT";
    outside["link"] = "https://example.com/phish";
    ASSERT_EQ(sandbox().publishTradeResult("42", outside), 1);
    // The margin call was published first. Once the stop-out has been counted, the other record
    // has already been passed over, so its missing toast is not merely late.
    ASSERT_TRUE(spinUntil([&] { return unread == 2; }));
    OVRINCommonToastViewzqv* stopOut = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (stopOut = shownToastOf(ToastStyle::ForcedClose)) != nullptr; }));
    EXPECT_EQ(stopOut->title(), "Stop loss");
    EXPECT_EQ(shownToastOf(ToastStyle::MarginCall), nullptr) << "another user's record is not shown";
    settle();
    driver->tap(stopOut->titleLabel());
    settle();
    EXPECT_EQ(opened, QStringList{"ovrin://qvx/app/main?tab=trade"}) << "the link outside the app is not opened";
    EXPECT_EQ(unread, 2);

    // A change of one kind of the user's objects is no trade result: the kind's handler has
    // its typed message; no toast shows and nothing is marked unread.
    QStringList told;
    // Each handler writes its kind and the fields it was given, so one comparison checks that
    // every change went to its own handler, once, in the order of publishing.
    handlers.accountsChanged = [&](const user_topic::AccountsChanged& m) { told.append("accounts " + m.accountId); };
    handlers.identityChanged = [&](const user_topic::IdentityChanged& m) { told.append("identity " + m.status); };
    handlers.ordersChanged = [&](const user_topic::OrdersChanged& m) {
        told.append(QStringLiteral("orders %1 %2").arg(m.accountId).arg(m.orderId));
    };
    handlers.fundingChanged = [&](const user_topic::FundingChanged& m) { told.append("funding " + m.orderNo + " " + m.status); };
    handlers.fundsMoved = [&](const user_topic::FundsMoved& m) { told.append("funds " + m.accountId); };
    handlers.messagesChanged = [&](const user_topic::MessagesChanged& m) { told.append("messages " + m.messageType); };
    for (const QJsonObject& change : {QJsonObject{{"userId", "42"}, {"type", "ACCOUNT"}, {"accountId", 9002}},
                                      QJsonObject{{"userId", "42"}, {"type", "IDENTITY"}, {"status", "APPROVED"}},
                                      QJsonObject{{"userId", "42"}, {"type", "ORDER"}, {"accountId", 9001}, {"orderId", 78}},
                                      QJsonObject{{"userId", "42"}, {"type", "FUNDING"}, {"orderNo", "W7"}, {"status", "SUCCESS"}},
                                      QJsonObject{{"userId", "42"}, {"type", "FUNDS"}, {"accountId", 9001}},
                                      QJsonObject{{"userId", "42"}, {"type", "MESSAGE"}, {"messageType", "SYSTEM"}}})
        ASSERT_EQ(sandbox().publishTradeResult("42", change), 1);
    ASSERT_TRUE(spinUntil([&] { return told.size() == 6; })) << told.join(", ").toStdString();
    EXPECT_EQ(told, QStringList({"accounts 9002", "identity APPROVED", "orders 9001 78", "funding W7 SUCCESS", "funds 9001",
                                 "messages SYSTEM"}));
    settle();
    EXPECT_EQ(unread, 2);
    EXPECT_EQ(shownToastOf(ToastStyle::Check), nullptr);

    // The topic follows the user, and goes with a sign-out.
    signIn("43");
    ASSERT_TRUE(spinUntil([] {
        // The list is fetched once, so both conditions are judged on the same answer: the new
        // topic is there and the old one is gone.
        const QStringList subs = serverSubscriptions();
        return subs.contains("/topic/login_43") && !subs.contains("/topic/login_42");
    }));
    signIn(QString());
    ASSERT_TRUE(spinUntil([] { return serverSubscriptions() == kPriceTopics; }));
    EXPECT_EQ(socket().tradeResultUserId(), "");
    EXPECT_FALSE(UserTopic::shared().link().isUp());
    handlers = installed;
}

TEST_F(MarketSocket, TheDemoSocketStreamsItsGroupToItsOneDelegate) {
    QStringList log;
    Listener demo("demo", log);
    // Nothing here calls connect: constructing the stream is enough to connect it and subscribe
    // its group. It is separate from the shared socket and has no login topic.
    auto stream = std::make_unique<OVRINDemoQuotationSocket>(QStringLiteral("DEMO"), &demo);
    ASSERT_TRUE(spinUntil([] {
        return serverSubscriptions() == QStringList{"/topic/exchange_rate_DEMO/*", "/topic/latest_quotation_DEMO/*"};
    }));
    ASSERT_TRUE(step());
    ASSERT_TRUE(spinUntil([&] { return demo.ticks.size() == serverQuotes().size() && demo.rates.size() == 8; }));
    EXPECT_TRUE(demo.connections.isEmpty()) << "the demo stream tells only of prices";

    stream.reset();
    // Destroying the stream must close its connection. Waiting for that also keeps its topics out
    // of the comparison made for the next stream.
    ASSERT_TRUE(spinUntil([] { return sandbox().sessions(kMarketPath).isEmpty(); }));

    auto plain = std::make_unique<OVRINDemoQuotationSocket>(QString(), &demo);
    EXPECT_EQ(plain->groupId(), "");
    ASSERT_TRUE(spinUntil([] { return serverSubscriptions() == kPriceTopics; }));
}

// The bars a chart builds from the ticks it received (bid prices, one-minute bars on
// whole minutes) are the bars the server answers afterwards.
TEST(MarketSocketHistory, BarsBuiltFromTicksAreTheServersBars) {
    // The sandbox runs without a market of its own, because the test later requires exactly as
    // many ticks as it takes steps.
    SandboxFixture sandbox({QStringLiteral("--no-market")});
    ASSERT_TRUE(sandbox.start()) << sandbox.errorOutput().toStdString();
    sandbox.useForDeployment();
    platform::AppState::shared().becomeActive();
    struct Bar {
        double time;
        // Prices stay as the text of the tick they came from, so they can be matched with the
        // server's digits without any rounding.
        QString open, high, low, close;
        qint64 ticks;
    };
    // The chart's rule: a tick in the last bar's minute moves it, a later one opens a bar.
    QList<Bar> built;
    QStringList log;
    class Chart : public Listener {
    public:
        Chart(QStringList& log, QList<Bar>& bars) : Listener("chart", log), m_bars(bars) {}
        void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& tick) override {
            // The listener is added for every tick and filters here. The base class is not called,
            // so the log and the tick list stay empty.
            if (tick.s != "XAGUSD")
                return;
            // Rounds down to the whole minute: 1700000000123 / 60000 is 28333333.3, which gives a
            // start of 1699999980000.
            const double start = std::floor(tick.t / 60000) * 60000;
            // The first tick and one of a later minute open a bar. A tick dated before the last
            // bar would be counted into that bar, since earlier bars are not reopened.
            if (m_bars.isEmpty() || m_bars.last().time < start) {
                m_bars.append({start, tick.b, tick.b, tick.b, tick.b, 1});
                return;
            }
            Bar& bar = m_bars.last();
            // Compared as numbers, because as text "9.9" would rank above "10.1"; what is stored
            // is still the text.
            if (tick.b.toDouble() > bar.high.toDouble())
                bar.high = tick.b;
            if (tick.b.toDouble() < bar.low.toDouble())
                bar.low = tick.b;
            bar.close = tick.b;
            ++bar.ticks;
        }

    private:
        QList<Bar>& m_bars;
    } chart(log, built);
    // Declared after the chart and its bars, so it is destroyed before them and cannot deliver to
    // a listener that is gone.
    OVRINQuotationSocketzqv socket;
    socket.addDelegate(&chart);
    socket.connect();
    ASSERT_TRUE(spinUntil([&] { return socket.priceStream().isSubscribed() && !sandbox.sessions(kMarketPath).isEmpty(); }));
    // The wait above shows a session on the server but not that it has taken the subscription, so
    // a little time is left before the first step.
    spinFor(50);
    int ticks = 0;
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(sandbox.control("POST", QStringLiteral("market/step"), {{"count", 1}}).isObject());
        ++ticks;
    }
    ASSERT_TRUE(spinUntil([&] {
        // Adds up the ticks over all bars, since the steps may run across a minute and split into
        // two.
        qint64 seen = 0;
        for (const Bar& bar : built)
            seen += bar.ticks;
        return seen == ticks;
    }));

    std::optional<OVRINResponseResultzqv> answer;
    // Asked once all ticks are in, so the server's newest bar and the chart's last one cover the
    // same ticks.
    OVRINQuotationNetService::getKLineWithSymbolCode<void>("XAGUSD", "MINUTE1", 0,
                                                           [&](const OVRINResponseResultzqv& r) { answer = r; });
    ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
    const QJsonArray bars = answer->responseJson().toArray();
    ASSERT_GE(bars.size(), built.size());
    for (qsizetype i = 0; i < built.size(); ++i) {
        // The server may answer older bars as well, so the two lists are aligned at their ends:
        // with 100 server bars and 2 built ones, the first built bar is compared with index 98.
        const QJsonObject server = bars.at(bars.size() - built.size() + i).toObject();
        const Bar& mine = built.at(i);
        EXPECT_EQ(server.value("t").toDouble(), mine.time);
        EXPECT_EQ(server.value("o").toString(), mine.open);
        EXPECT_EQ(server.value("h").toString(), mine.high);
        EXPECT_EQ(server.value("l").toString(), mine.low);
        EXPECT_EQ(server.value("c").toString(), mine.close);
        EXPECT_EQ(server.value("f").toInteger(), mine.ticks);
    }
}

TEST_F(MarketSocket, ItsConnectionActsForTheSignedInSessionAndFollowsItsToken) {
    QStringList log;
    Listener listener("l", log);
    socket().addDelegate(&listener);
    ASSERT_TRUE(connectAndSubscribe());
    EXPECT_EQ(serverUsers(), QStringList{""}) << "anonymous while signed out";
    EXPECT_FALSE(socket().webSocket()->socketHeaderDic().has_value());

    signIn("42");
    ASSERT_TRUE(spinUntil([] {
        return serverUsers() == QStringList{"42"} && serverSubscriptions().contains("/topic/login_42");
    })) << serverUsers().join(", ").toStdString() << " / " << serverSubscriptions().join(", ").toStdString();

    // A refreshed token: the socket connects again with it, so the old one may end.
    const QString old = m_token;
    // The new token is in place before the notification, because the socket asks the hook for it
    // when told of the change.
    m_token = issueToken("42");
    platform::NotificationCenter::defaultCenter().post(kUserTokenChangeNotification);
    const OVRINWebSocketzqv::Headers fresh{{"Authorization", "Bearer " + m_token}};
    // Being connected is not enough, as that could still be the old connection. The new header and
    // the user's topic together show that the change has gone through.
    ASSERT_TRUE(spinUntil([&] {
        return socket().webSocket()->socketHeaderDic() == fresh && socket().connected()
               && serverSubscriptions().contains("/topic/login_42");
    }));
    // With the old token ended, the reconnect after the drop can act for user 42 only if it uses
    // the new one.
    ASSERT_TRUE(sandbox().control("DELETE", QStringLiteral("api/session"), {{"token", old}}).isNull());
    // Marks where the list stands, so the losses and returns of the token change are not mistaken
    // for the drop that follows.
    const qsizetype changesBefore = listener.connections.size();
    ASSERT_TRUE(sandbox().dropSockets(QStringLiteral("abort"), kMarketPath));
    // The drop is reported even when the socket is back before the next look at it.
    ASSERT_TRUE(spinUntil([&] { return listener.connections.mid(changesBefore).contains(false); }));
    ASSERT_TRUE(spinUntil([] {
        return socket().connected() && serverUsers() == QStringList{"42"}
               && serverSubscriptions() == QStringList(kPriceTopics) + QStringList{"/topic/login_42"};
    }));
    ASSERT_EQ(sandbox().publishTradeResult("42", {{"userId", "42"}, {"type", "TP"}, {"title", "t"}}), 1);

    // Signed out: an anonymous connection, without the user's topic.
    signIn(QString());
    ASSERT_TRUE(spinUntil([] { return serverUsers() == QStringList{""} && serverSubscriptions() == kPriceTopics; }));
    EXPECT_FALSE(socket().webSocket()->socketHeaderDic().has_value());
    ASSERT_TRUE(step());
    const qsizetype before = listener.ticks.size();
    ASSERT_TRUE(step());
    EXPECT_TRUE(spinUntil([&] { return listener.ticks.size() > before; })) << "prices keep coming";
}

TEST_F(MarketSocket, ASessionTheServerRefusesIsReportedAndTheSocketGoesOnWithoutIt) {
    QStringList rejected;
    OVRINNetworkHooks::shared().sessionRejected = [&](const QString& token, const QString&) {
        rejected.append(token);
        signIn(QString()); // what the user session does with it: it signs out
    };
    // The user signs in and the session is ended before the first connect, so the socket starts
    // out with a token the server no longer knows.
    signIn("42");
    // Copied because the hook signs out and thereby empties m_token before the comparison is made.
    const QString token = m_token;
    ASSERT_TRUE(sandbox().control("DELETE", QStringLiteral("api/session"), {{"token", token}}).isNull());

    // This can succeed only after the refusal: the hook clears the token, and the socket then
    // connects anonymously and subscribes the price topics.
    ASSERT_TRUE(connectAndSubscribe());
    // Exactly one entry: the refused token is reported once and is not tried again.
    EXPECT_EQ(rejected, QStringList{token});
    EXPECT_EQ(serverUsers(), QStringList{""});
    EXPECT_EQ(serverSubscriptions(), kPriceTopics);
}

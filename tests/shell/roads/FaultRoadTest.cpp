// The fault road: the running app driven as a user drives it, through a proxy that plays a
// bad network (FaultRoad.h), with the back end killed -9 and started again on its data. One
// table of cases: each names the fault, when it comes, the screen, what the user must see,
// and what the back end must have booked. A launch takes the cases of one user in turn, each
// leaving the network and the back end as it found them.
//
// The money cases (an order, a close, a card deposit, a withdrawal, the back end killed
// during an order) check that the back end booked each once; the chat cases, that a message
// each way is kept and shown once.

#include "shell/OVRINPushChannel.h"
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "market/core/socket/MarketTopics.h"
#include "platform/media/SampleBufferDisplayLayer.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/FaultRoad.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/SessionSupport.h"
#include "trade/bases/order/OVRINQuickTranscationViewzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

using roads::FaultRoad;
using roads::RoadApp;
using roads::RoadSandbox;
using testing_support::FaultAction;
using testing_support::FaultProxy;
using testing_support::FaultRule;
using testing_support::FaultTraffic;

namespace fault_road {

const QString kNotLive = QStringLiteral("Not live: reconnecting…");

// The not-live bar, when one shows on the page in sight.
bool showsNotLive(const RoadApp& app) {
    for (QWidget* bar : app.window()->findChildren<QWidget*>(QStringLiteral("notLiveBar")))
        if (bar->isVisible() && app.showsText(platform::WidgetFinder::textOf(bar)))
            return true;
    return false;
}

// Waits for the bar to show (or to go); a failure names the page and its texts if not.
bool waitForNotLive(const RoadApp& app, bool shown, int timeoutMs) {
    const bool met = RoadApp::waitFor([&] { return showsNotLive(app) == shown; }, timeoutMs);
    EXPECT_TRUE(met) << "the not-live bar " << (shown ? "never showed" : "never went") << " on "
                     << app.pageOnTopName().toStdString() << ": "
                     << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    return met;
}

// The colour the box of the widget showing the text is filled with (a quote row's price box).
QColor boxColour(const RoadApp& app, const QString& text) {
    const auto* box = qobject_cast<const platform::View*>(app.shown(text));
    return box ? box->backgroundColor() : QColor();
}

// The bid EURUSD's row in the watch list shows now.
QString eurUsdBid(const RoadApp& app) {
    for (const QString& text : app.visibleTexts())
        if (text.startsWith(QLatin1String("1.08")) || text.startsWith(QLatin1String("1.07")))
            return text;
    return {};
}

// Every socket of the signed-in user, as the back end's brokers hold them: "<socket path>
// <destination>" of the user's topics (trade results, chat messages and read receipts, the
// push queue).
QSet<QString> usersTopics(const QString& userId) {
    return {market_topics::kSocketPath + u' ' + market_topics::tradeResults(userId),
            QStringLiteral("/webSocket/front ") + OVRINChatSocketzqv::kTopicPrefix + userId,
            QStringLiteral("/webSocket/front ") + OVRINChatReadAckSocketzqv::kTopicPrefix + userId,
            QStringLiteral("/webSocket/push ") + OVRINPushChannel::destinationForUser(userId)};
}

QSet<QString> topicsOnTheBrokers(const RoadSandbox& sandbox) {
    QSet<QString> held;
    const QJsonObject brokers = sandbox.control("GET", QStringLiteral("stomp")).toObject();
    for (auto broker = brokers.begin(); broker != brokers.end(); ++broker)
        for (const QJsonValue& session : broker->toObject().value(QStringLiteral("sessions")).toArray())
            for (const QJsonValue& sub : session.toObject().value(QStringLiteral("subscriptions")).toArray())
                held.insert(broker.key() + u' ' + sub.toObject().value(QStringLiteral("destination")).toString());
    return held;
}

// The demo account's orders on the back end, open and ended.
QJsonArray demoOrders(const RoadSandbox& sandbox, const QString& userId) {
    for (const QJsonValue& account : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (account.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("DEMO"))
            return sandbox
                .control("GET", QStringLiteral("trade/orders?accountId=") +
                                    account.toObject().value(QStringLiteral("accountId")).toString())
                .toArray();
    return {};
}

int accountsOnTheBackEnd(const RoadSandbox& sandbox, const QString& userId) {
    return int(sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray().size());
}

// ---- the cases ------------------------------------------------------------------------------

// Markets, the back end killed -9 and started again 3 s later on its data: the watch list says
// it is not live and its prices lose their colours while it is down; once the back end is
// back the sockets come back on their schedule, the sign goes and the prices move again. The
// back end kept the user and the accounts.
void marketsThroughAKilledBackEnd(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    app.tapTab(1);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !eurUsdBid(app).isEmpty(); }));
    EXPECT_FALSE(showsNotLive(app));
    app.screenshot(QStringLiteral("road-fault-markets-start.png"));
    const int accounts = accountsOnTheBackEnd(sandbox, userId);
    road.killBackEnd();
    ASSERT_TRUE(waitForNotLive(app, true, 5000));
    const QString frozen = eurUsdBid(app);
    EXPECT_EQ(boxColour(app, frozen), QColor(0xBE, 0xBE, 0xBE)) << "a frozen price in its live colour";
    app.screenshot(QStringLiteral("road-fault-markets-down.png"));
    RoadApp::waitFor([] { return false; }, 2000);
    ASSERT_TRUE(road.restartBackEnd());
    ASSERT_TRUE(waitForNotLive(app, false, 10000));
    EXPECT_TRUE(RoadApp::waitFor([&] { return eurUsdBid(app) != frozen; })) << "the prices stand still";
    EXPECT_NE(boxColour(app, eurUsdBid(app)), QColor(0xBE, 0xBE, 0xBE));
    EXPECT_EQ(accountsOnTheBackEnd(sandbox, userId), accounts);
    app.screenshot(QStringLiteral("road-fault-markets-back.png"));
}

// The Trade tab with a position, the network cut for 8 s (the sockets' attempts fail at once,
// the schedule's wait grows to 8 s): the tab says it is not live; when the network comes back
// every socket of the user tries at once (market, chat, read receipts, pushes), and the sign
// goes within 3 s, not at the schedule's next step.
void tradeTabThroughANetworkCut(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_TRUE(RoadApp::waitFor([&] { return topicsOnTheBrokers(sandbox).contains(usersTopics(userId)); }));
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.1 Lots")));
    road.cutNetwork();
    ASSERT_TRUE(waitForNotLive(app, true, 5000));
    app.screenshot(QStringLiteral("road-fault-trade-down.png"));
    RoadApp::waitFor([] { return false; }, 8000);
    QElapsedTimer back;
    back.start();
    road.restoreNetwork();
    ASSERT_TRUE(waitForNotLive(app, false, 20000));
    EXPECT_LT(back.elapsed(), 3000) << "the market socket waited for the schedule's next step";
    QSet<QString> held;
    EXPECT_TRUE(RoadApp::waitFor([&] { return (held = topicsOnTheBrokers(sandbox)).contains(usersTopics(userId)); }, 20000));
    EXPECT_LT(back.elapsed(), 3000) << "a socket waited for the schedule's next step: "
                                    << QStringList((usersTopics(userId) - held).values()).join(u',').toStdString();
    app.screenshot(QStringLiteral("road-fault-trade-back.png"));
}

// EURUSD's page from the watch list, its detail answer cut in the middle (HTTP 200, half a
// JSON text): the page says that it could not load it, draws no axis of a made-up scale,
// and shows it all once the user tries again. The back end booked nothing.
void symbolPageWithACutDetail(RoadApp& app, FaultRoad& road) {
    app.tapTab(1);
    const int cut = road.proxy().addRule({.action = FaultAction::CutAnswer, .traffic = FaultTraffic::Http,
                                          .path = QStringLiteral("/market/symbol/newDetail"), .count = 1});
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return road.proxy().hits(cut) == 1; }));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Network unavailable, please check your connection")));
    // The price axis has the prices' five decimals, not six of nobody's.
    EXPECT_TRUE(RoadApp::waitFor([&] {
        const QStringList texts = app.visibleTexts();
        return std::none_of(texts.cbegin(), texts.cend(), [](const QString& t) {
            return t.size() == 8 && t.startsWith(QLatin1String("1.0")) && t.count(u'.') == 1;
        });
    }, 3000)) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-fault-symbol-cut.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Retry")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Prev. close"), true));
    EXPECT_FALSE(app.showsText(QStringLiteral("Network unavailable, please check your connection")));
    app.screenshot(QStringLiteral("road-fault-symbol-again.png"));
    app.goBack();
}

// EURUSD's page from the watch list and its trade bar's Buy at the ask ("Buy 1.0…", not a
// position row's "Buy" nor the sentiment's "49% Buy"): the order sheet. (The page's
// first-visit tip was dismissed on the symbol page's case.)
void openEurUsdsOrderSheet(RoadApp& app) {
    app.tapTab(1);
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.0"), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required")));
}

// The sheet's Buy at the ask: the position opened, the toast gone, back on the watch list.
void buyFromTheSheet(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.0"), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Position opened")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Position opened")); }));
    app.goBack();
}

void buyEurUsd(RoadApp& app) {
    ASSERT_NO_FATAL_FAILURE(openEurUsdsOrderSheet(app));
    ASSERT_NO_FATAL_FAILURE(buyFromTheSheet(app));
}

// The order sheet while the market socket cannot connect and the API answers: the sheet
// says its prices are not live, shows the bid and ask in grey and names no price on the Buy
// button; the order placed meanwhile is booked once, at the back end's price. Once the socket
// is back, the sheet's prices are live again.
void anOrderSheetWithoutLivePrices(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_NO_FATAL_FAILURE(openEurUsdsOrderSheet(app));
    const int down = road.proxy().addRule({.action = FaultAction::Cut, .traffic = FaultTraffic::Socket,
                                           .path = QStringLiteral("/webSocket/market")});
    road.proxy().closeConnections(FaultTraffic::Socket, QStringLiteral("/webSocket/market"));
    ASSERT_TRUE(waitForNotLive(app, true, 5000));
    // The action button names no price it cannot know.
    EXPECT_TRUE(app.waitForText(QStringLiteral("Buy")));
    const auto* bid = app.window()->findChild<platform::Label*>(QStringLiteral("orderBid"));
    ASSERT_TRUE(bid);
    EXPECT_EQ(bid->textColor(), QColor(0xBE, 0xBE, 0xBE)) << "the bid in its live colour";
    app.screenshot(QStringLiteral("road-fault-order-not-live.png"));
    road.proxy().removeRule(down);
    ASSERT_TRUE(waitForNotLive(app, false, 10000));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Buy 1.0"), true));
    EXPECT_NE(bid->textColor(), QColor(0xBE, 0xBE, 0xBE));
    const qsizetype before = demoOrders(sandbox, userId).size();
    ASSERT_NO_FATAL_FAILURE(buyFromTheSheet(app));
    EXPECT_EQ(demoOrders(sandbox, userId).size(), before + 1) << "booked other than once";
}

// An order whose answer is lost once after the back end booked it: the HTTP client sends it
// again on its own, with the same key, and the back end answers the first answer: the user
// sees the position opened, and the back end booked it once.
void anOrderWhoseAnswerIsLostOnce(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_NO_FATAL_FAILURE(openEurUsdsOrderSheet(app));
    const qsizetype before = demoOrders(sandbox, userId).size();
    const int lost = road.proxy().addRule({.action = FaultAction::LoseAnswer, .traffic = FaultTraffic::Http,
                                           .path = QStringLiteral("/trade/order/open"), .count = 1});
    ASSERT_NO_FATAL_FAILURE(buyFromTheSheet(app));
    EXPECT_EQ(road.proxy().hits(lost), 1);
    EXPECT_EQ(demoOrders(sandbox, userId).size(), before + 1) << "booked other than once";
}

// The requests' time limit shortened to 3 s for a case, the limit it had given back when
// the case ends (or at `restore()`).
class ShortRequestLimit {
public:
    ShortRequestLimit() : m_limit(ZQHNetWorkManager::sharedInstance().timeOutInterval()) {
        ZQHNetWorkManager::sharedInstance().setTimeOutInterval(3);
    }
    ~ShortRequestLimit() { restore(); }
    ShortRequestLimit(const ShortRequestLimit&) = delete;
    ShortRequestLimit& operator=(const ShortRequestLimit&) = delete;
    void restore() { ZQHNetWorkManager::sharedInstance().setTimeOutInterval(m_limit); }

private:
    double m_limit;
};

// An order whose request the network swallows: the sheet's "Loading..." ends at the
// request's time limit (shortened for the road to 3 s), the user is told that nothing was
// sent (the key asked about), and the sheet can be used again. The back end never had the
// request: nothing booked.
void anOrderTheNetworkSwallows(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ShortRequestLimit limit;
    ASSERT_NO_FATAL_FAILURE(openEurUsdsOrderSheet(app));
    const qsizetype before = demoOrders(sandbox, userId).size();
    const int swallowed = road.proxy().addRule({.action = FaultAction::Swallow, .traffic = FaultTraffic::Http,
                                                .path = QStringLiteral("/trade/order/open")});
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.0"), true));
    QElapsedTimer spinning;
    spinning.start();
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.visibleTexts().contains(QStringLiteral("Loading...")); }, 2000));
    EXPECT_TRUE(RoadApp::waitFor([&] { return !app.visibleTexts().contains(QStringLiteral("Loading...")); }, 15000));
    EXPECT_LT(spinning.elapsed(), 6000) << "the spinner outlived the request's time limit";
    // The key is asked about before anything is told: the back end never had it.
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return app.visibleTexts().contains(QStringLiteral("Nothing was sent: it did not reach the server. You can try again."));
    }, 5000)) << "the order ended without a word";
    app.screenshot(QStringLiteral("road-fault-order-swallowed.png"));
    road.proxy().removeRule(swallowed);
    limit.restore();
    EXPECT_EQ(demoOrders(sandbox, userId).size(), before) << "the back end booked a request it never had";
    EXPECT_TRUE(app.waitForText(QStringLiteral("Margin required"))) << "the sheet went";
    auto* sheet = app.window()->findChild<OVRINQuickTranscationViewzqv*>();
    ASSERT_TRUE(sheet && sheet->closeB());
    app.tap(sheet->closeB());
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Margin required")); }));
    app.goBack();
}

// An order booked just before the back end is killed -9, its answer lost and the question
// about its key going nowhere: the sheet says that it is not known yet whether the order went
// through and stays, beside the trade result's "Position opened" that came on the socket
// before the kill. Once the back end is started again on its data, a second tap sends the
// same request with the same key and gets the first answer: the sheet goes, saying "Your
// order was placed" with the booked price, and the position is booked once.
void anOrderAsTheBackEndIsKilled(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ShortRequestLimit limit;
    ASSERT_NO_FATAL_FAILURE(openEurUsdsOrderSheet(app));
    const qsizetype before = demoOrders(sandbox, userId).size();
    const int lost = road.proxy().addRule({.action = FaultAction::LoseAnswer, .traffic = FaultTraffic::Http,
                                           .path = QStringLiteral("/trade/order/open")});
    const int unasked = road.proxy().addRule({.action = FaultAction::Swallow, .traffic = FaultTraffic::Http,
                                              .path = QStringLiteral("/front/request/outcome")});
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.0"), true));
    ASSERT_TRUE(RoadApp::waitFor([&] { return road.proxy().hits(lost) >= 1 && demoOrders(sandbox, userId).size() == before + 1; }))
        << "the back end did not book the order";
    road.killBackEnd();
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return app.visibleTexts().contains(QStringLiteral(
            "No answer came, so it is not known yet whether it went through. Try again when you are back online: it will not be done twice."));
    }, 15000)) << "the order ended without a word: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-fault-order-killed.png"));
    road.proxy().removeRule(lost);
    road.proxy().removeRule(unasked);
    limit.restore();
    ASSERT_TRUE(road.restartBackEnd());
    EXPECT_EQ(demoOrders(sandbox, userId).size(), before + 1) << "the booking did not outlive the kill";
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required"))) << "the sheet went";
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.visibleTexts().contains(QStringLiteral("Loading...")); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.0"), true));
    EXPECT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Margin required")); })) << "the sheet stayed";
    // The first answer, with the figures the back end booked.
    QString booked;
    for (const QJsonValue& order : demoOrders(sandbox, userId))
        booked = std::max(booked, order.toObject().value(QStringLiteral("orderId")).toVariant().toString().rightJustified(20, u'0') +
                                      u' ' + order.toObject().value(QStringLiteral("openPrice")).toString());
    QStringList told;
    EXPECT_TRUE(RoadApp::waitFor([&] {
        told = app.visibleTexts().filter(QStringLiteral("Lots, Price"));
        return app.showsText(QStringLiteral("Your order was placed")) && !told.isEmpty();
    })) << "no word of the order placed";
    EXPECT_TRUE(told.join(u' ').contains(QStringLiteral("Buy 0.1 Lots, Price ") + booked.section(u' ', 1)))
        << told.join(QStringLiteral(" | ")).toStdString() << " for the booked " << booked.section(u' ', 1).toStdString();
    RoadApp::waitFor([] { return false; }, 1000);
    EXPECT_EQ(demoOrders(sandbox, userId).size(), before + 1) << "booked other than once";
    app.screenshot(QStringLiteral("road-fault-order-killed-again.png"));
    app.goBack();
}

// The close of a position whose answer is lost once: closed once, the card goes.
void aCloseWhoseAnswerIsLostOnce(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.1 Lots")));
    const auto closed = [&] {
        int count = 0;
        for (const QJsonValue& order : demoOrders(sandbox, userId))
            count += order.toObject().value(QStringLiteral("status")).toString() == QLatin1String("CLOSED") ? 1 : 0;
        return count;
    };
    const int before = closed();
    const int lost = road.proxy().addRule({.action = FaultAction::LoseAnswer, .traffic = FaultTraffic::Http,
                                           .path = QStringLiteral("/trade/order/close"), .count = 1});
    ASSERT_TRUE(app.tap(QStringLiteral("Close positions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Close position")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    EXPECT_TRUE(RoadApp::waitFor([&] { return road.proxy().hits(lost) == 1 && closed() == before + 1; }));
    RoadApp::waitFor([] { return false; }, 1000);
    EXPECT_EQ(closed(), before + 1) << "closed other than once";
    app.screenshot(QStringLiteral("road-fault-close-lost.png"));
}

// A broadcast on air, its room open, the network cut for 6 s (longer than the room's
// connection used to try): the room says it is reconnecting and never that the broadcast
// has not started; once the network is back the room is entered again and the teacher's
// pictures come again.
void aLiveRoomThroughANetworkCut(RoadApp& app, FaultRoad& road) {
    const RoadSandbox sandbox = road.sandbox();
    const QString title = QStringLiteral("Gold before the payrolls");
    const qint64 id = 8000 + QRandomGenerator::global()->bounded(1000) * 10 + 7;
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("live/record"),
                              {{"id", id}, {"status", "NOTICE"}, {"teacherId", 70001}, {"liveTeacher", "Ada Moreau"},
                               {"title", title}, {"liveTime", double(QDateTime::currentMSecsSinceEpoch())}})
                     .isUndefined());
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("live/start"), {{"recordId", id}}).isUndefined());
    app.tapTab(3);
    ASSERT_TRUE(app.tap(QStringLiteral("Live")));
    ASSERT_TRUE(app.tap(title, false, 30000));
    OVRINLiveViewController* room = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (room = qobject_cast<OVRINLiveViewController*>(app.pageOnTop())) != nullptr; }));
    ASSERT_TRUE(RoadApp::waitFor([&] { return room->playerLayer() && room->playerLayer()->enqueuedCount() >= 10; }, 20000))
        << "no pictures of the teacher arrive";
    const QString reconnecting = QStringLiteral("Reconnecting…");
    const QString notStarted = QStringLiteral("The live has not started yet");
    road.cutNetwork();
    EXPECT_TRUE(app.waitForText(reconnecting, false, 5000));
    app.screenshot(QStringLiteral("road-fault-room-down.png"));
    bool saidNotStarted = false;
    RoadApp::waitFor([&] { return (saidNotStarted = saidNotStarted || app.showsText(notStarted)) && false; }, 6000);
    EXPECT_FALSE(saidNotStarted) << "the room said that a broadcast on air had not started";
    road.restoreNetwork();
    EXPECT_TRUE(RoadApp::waitFor([&] { return !app.showsText(reconnecting); }, 10000));
    const qint64 pictures = room->playerLayer()->enqueuedCount();
    EXPECT_TRUE(RoadApp::waitFor([&] { return room && room->playerLayer()->enqueuedCount() >= pictures + 10; }, 20000))
        << "no pictures after the network came back";
    RoadApp::waitFor([&] { return (saidNotStarted = saidNotStarted || app.showsText(notStarted)) && false; }, 2000);
    EXPECT_FALSE(saidNotStarted) << "the room said that a broadcast on air had not started";
    app.screenshot(QStringLiteral("road-fault-room-back.png"));
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("live/stop"), {{"recordId", id}}).isUndefined());
}

// The first deposit's amount page opened while the network is cut: its channel's terms do
// not come, the page says so and shows no amount to pay; once the network is back the
// terms come by themselves and the amount paid shows. The back end booked no order.
void aDepositPageOpenedDuringACut(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    app.tapTab(0);
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("First deposit bonus")));
    ASSERT_TRUE(app.tap(QStringLiteral("100 USD")));
    road.cutNetwork();
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINVashelViewControllerzqv"); }));
    // The message over the page (a HUD, which takes the touches it covers).
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return app.visibleTexts().contains(QStringLiteral("Network error, please try again later"));
    }, 5000)) << "the page said nothing";
    app.screenshot(QStringLiteral("road-fault-deposit-cut.png"));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Amount paid")));
    EXPECT_FALSE(app.showsText(QStringLiteral("102.50USD")));
    road.restoreNetwork();
    EXPECT_TRUE(app.waitForText(QStringLiteral("102.50USD"), false, 10000)) << "the amount paid never came";
    app.screenshot(QStringLiteral("road-fault-deposit-back.png"));
    EXPECT_TRUE(sandbox.control("GET", QStringLiteral("pay/orders?userId=") + userId).toArray().isEmpty());
}

// The first deposit's 100 USD paid by a new card from the amount page, the payment's answer
// cut in the middle (HTTP 200, half its JSON) after the back end booked it: the app asks about
// the key and shows the order's status, credited; the back end holds one order, paid once.
void aCardDepositWhoseAnswerIsCut(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_TRUE(app.waitForText(QStringLiteral("102.50USD")));
    const int cut = road.proxy().addRule({.action = FaultAction::CutAnswer, .traffic = FaultTraffic::Http,
                                          .path = QStringLiteral("/pay/creditcard/pay"), .count = 1});
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Add a card")));
    ASSERT_NO_FATAL_FAILURE(roads::payTheFirst100ByANewCard(app, QStringLiteral("road-fault")));
    EXPECT_TRUE(RoadApp::waitFor([&] { return road.proxy().hits(cut) == 1; }));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Deposit received"), false, 15000))
        << "the deposit ended without its status";
    const QJsonArray orders = sandbox.control("GET", QStringLiteral("pay/orders?userId=") + userId).toArray();
    ASSERT_EQ(orders.size(), 1) << "booked other than once";
    const QJsonObject order = orders.first().toObject();
    EXPECT_EQ(order.value(QStringLiteral("status")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_EQ(order.value(QStringLiteral("amount")).toString(), QStringLiteral("100.00"));
    EXPECT_TRUE(app.waitForText(order.value(QStringLiteral("orderNo")).toString()));
    EXPECT_FALSE(app.showsText(QStringLiteral("Network error, please try again later")));
    app.screenshot(QStringLiteral("road-fault-card-cut.png"));
    // The ledger: the deposit and its cashback once.
    EXPECT_EQ(roads::liveAccountOn(sandbox, userId).value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString(),
              QStringLiteral("150.00"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));
}

// A mobile bound to the user's account and an EPAY beneficiary at Barclays saved with a code
// sent to it, through the app's own services (as the beneficiary form sends them).
void aBeneficiaryOnFile(const RoadSandbox& sandbox) {
    const QString mobile = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
    const auto codeFor = [&] {
        sandbox.control("DELETE", QStringLiteral("user/code"), {{QStringLiteral("dest"), mobile}});
        const OVRINResponseResultzqv sent = testing_support::awaitAnswer(
            [&](auto done) { OVRINUserNetServicezqv::sendCodeWithdest(mobile, AccountKind::Phone, {}, done); });
        EXPECT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
        return sandbox.lastCode(mobile);
    };
    const OVRINResponseResultzqv bound = testing_support::awaitAnswer(
        [&](auto done) { OVRINUserNetServicezqv::ovrin_bindAccount(AccountKind::Phone, mobile, codeFor(), done); });
    ASSERT_EQ(bound.responseCode, 200) << bound.responseMessage.toStdString();
    OVRINDrawInfoModelzqv record;
    record.firstname = QStringLiteral("Ada");
    record.lastname = QStringLiteral("Road");
    record.cardBank = QStringLiteral("Barclays");
    record.bankId = QStringLiteral("1601");
    record.cardNumber = QStringLiteral("GB33BUKB20201555555555");
    record.phone = mobile;
    const OVRINResponseResultzqv saved = testing_support::awaitAnswer(
        [&](auto done) { OVRINDrawNetServicezqv::addOrUpdateDrawAccount(record, codeFor(), false, OVRINModelClass{}, done); });
    ASSERT_EQ(saved.responseCode, 200) << saved.responseMessage.toStdString();
}

// A withdrawal of 100 USD whose answer is lost after the back end held the money: the HTTP
// client sends it again with its key and gets the first answer; the status page shows the
// withdrawal submitted, and the back end holds one withdrawal, the money taken once.
void aWithdrawalWhoseAnswerIsLost(RoadApp& app, FaultRoad& road, const QString& userId) {
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_NO_FATAL_FAILURE(aBeneficiaryOnFile(sandbox));
    // The card deposit's 100 and its cashback of 50.
    ASSERT_EQ(roads::liveAccountOn(sandbox, userId).value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString(),
              QStringLiteral("150.00"));
    const int lost = road.proxy().addRule({.action = FaultAction::LoseAnswer, .traffic = FaultTraffic::Http,
                                           .path = QStringLiteral("/pay/withdraw/common"), .method = "POST", .count = 1});
    ASSERT_NO_FATAL_FAILURE(roads::withdraw100ByBankTransfer(app, QStringLiteral("road-fault"), {}));
    EXPECT_EQ(road.proxy().hits(lost), 1);
    const QJsonArray withdrawals = sandbox.control("GET", QStringLiteral("withdraw/orders?userId=") + userId).toArray();
    ASSERT_EQ(withdrawals.size(), 1) << "held other than once";
    EXPECT_EQ(withdrawals.first().toObject().value(QStringLiteral("withdrawMoney")).toString(), QStringLiteral("100.00"));
    EXPECT_TRUE(app.waitForText(withdrawals.first().toObject().value(QStringLiteral("withdrawNo")).toString()));
    EXPECT_EQ(roads::liveAccountOn(sandbox, userId).value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString(),
              QStringLiteral("50.00"))
        << "the money was taken other than once";
    app.screenshot(QStringLiteral("road-fault-withdraw-lost.png"));
}

// How many of the texts shown are the text.
qsizetype timesShown(const RoadApp& app, const QString& text) { return app.visibleTexts().count(text); }

// Mia's conversation open, its chat socket cut (HTTP still answers): the user sends a message,
// which goes, and Mia writes meanwhile. Once the socket is back, her message appears once,
// without a tap, below the user's; the back end holds each once.
void aChatMessageReceivedWhileTheChatSocketIsCut(RoadApp& app, FaultRoad& road, const QString& userId, qint64 chatId) {
    const RoadSandbox sandbox = road.sandbox();
    const QString chatTopic = QStringLiteral("/webSocket/front ") + OVRINChatSocketzqv::kTopicPrefix + userId;
    ASSERT_TRUE(RoadApp::waitFor([&] { return topicsOnTheBrokers(sandbox).contains(chatTopic); }));
    const int down = road.proxy().addRule({.action = FaultAction::Cut, .traffic = FaultTraffic::Socket,
                                           .path = QStringLiteral("/webSocket/front")});
    road.proxy().closeConnections(FaultTraffic::Socket, QStringLiteral("/webSocket/front"));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !topicsOnTheBrokers(sandbox).contains(chatTopic); }));
    const QString own = QStringLiteral("Back at my desk in five");
    roads::typeAndSend(app, own);
    ASSERT_TRUE(RoadApp::waitFor([&] { return roads::countOf(roads::messagesOf(sandbox, chatId), "TEXT", own) == 1; }))
        << "the user's message did not go over HTTP";
    const QString hers = QStringLiteral("Gold just broke 2400, are you in?");
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("chat/send"),
                              {{"fromUserId", roads::kMiaUserId}, {"toUserId", userId}, {"content", hers}})
                     .isUndefined());
    app.screenshot(QStringLiteral("road-fault-chat-socket-down.png"));
    road.proxy().removeRule(down);
    EXPECT_TRUE(RoadApp::waitFor([&] { return timesShown(app, hers) == 1; }, 40000))
        << "Mia's message never came: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    RoadApp::waitFor([] { return false; }, 1000);
    EXPECT_EQ(timesShown(app, hers), 1);
    EXPECT_EQ(timesShown(app, own), 1);
    EXPECT_FALSE(app.showsText(QStringLiteral("Not sent. Tap to retry.")));
    EXPECT_EQ(roads::countOf(roads::messagesOf(sandbox, chatId), "TEXT", hers), 1);
    EXPECT_EQ(roads::countOf(roads::messagesOf(sandbox, chatId), "TEXT", own), 1);
    app.screenshot(QStringLiteral("road-fault-chat-socket-back.png"));
}

// The user's message whose answer is lost after the back end kept it: the HTTP client sends
// it again on its own; it shows once, not as unsent, and the back end holds it once.
void aChatMessageWhoseAnswerIsLost(RoadApp& app, FaultRoad& road, qint64 chatId) {
    const RoadSandbox sandbox = road.sandbox();
    const int lost = road.proxy().addRule({.action = FaultAction::LoseAnswer, .traffic = FaultTraffic::Http,
                                           .path = QStringLiteral("/chat/sendMsg"), .count = 1});
    const QString own = QStringLiteral("Not yet, waiting for the close");
    roads::typeAndSend(app, own);
    ASSERT_TRUE(RoadApp::waitFor([&] { return road.proxy().hits(lost) == 1; }));
    EXPECT_TRUE(RoadApp::waitFor([&] { return roads::countOf(roads::messagesOf(sandbox, chatId), "TEXT", own) >= 1; }));
    RoadApp::waitFor([] { return false; }, 2000);
    EXPECT_EQ(roads::countOf(roads::messagesOf(sandbox, chatId), "TEXT", own), 1) << "kept other than once";
    EXPECT_EQ(timesShown(app, own), 1);
    EXPECT_FALSE(app.showsText(QStringLiteral("Not sent. Tap to retry.")));
    app.screenshot(QStringLiteral("road-fault-chat-lost.png"));
}

// The app, made after the road started, launched through it and a new user registered: the
// user's id; empty, with the failure, when a step did not go through.
QString launchWithANewUser(FaultRoad& road, RoadApp& app) {
    if (!app.launch()) {
        ADD_FAILURE() << "the app did not launch";
        return {};
    }
    return roads::registerANewUser(app, road.sandbox());
}

// What the proxy did, for a launch that failed.
void tellWhatTheProxyDidOnFailure(FaultRoad& road) {
    if (::testing::Test::HasFailure())
        for (const QString& line : road.proxy().events())
            std::fprintf(stderr, "proxy: %s\n", qPrintable(line));
}

} // namespace fault_road

ROAD_LAUNCH(FaultRoad_prices) {
    // The room's media: the teacher's generated pictures, played to no sound card.
    platform::rtc::RtcMediaOptions media;
    media.input = platform::rtc::RtcAudioInput::GeneratedTone;
    media.output = platform::rtc::RtcAudioOutput::None;
    platform::rtc::RtcMediaOptions::setCurrent(media);
    FaultRoad road;
    ASSERT_TRUE(road.start());
    RoadApp app;
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_TRUE(app.launch());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    ASSERT_NO_FATAL_FAILURE(roads::openTheDemoAccount(app));
    ASSERT_NO_FATAL_FAILURE(fault_road::symbolPageWithACutDetail(app, road));
    ASSERT_NO_FATAL_FAILURE(fault_road::marketsThroughAKilledBackEnd(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::buyEurUsd(app));
    ASSERT_NO_FATAL_FAILURE(fault_road::tradeTabThroughANetworkCut(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::anOrderSheetWithoutLivePrices(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::anOrderWhoseAnswerIsLostOnce(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::anOrderTheNetworkSwallows(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::anOrderAsTheBackEndIsKilled(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::aCloseWhoseAnswerIsLostOnce(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::aLiveRoomThroughANetworkCut(app, road));
    fault_road::tellWhatTheProxyDidOnFailure(road);
}

ROAD_LAUNCH(FaultRoad_deposit) {
    FaultRoad road;
    ASSERT_TRUE(road.start());
    RoadApp app;
    const QString userId = fault_road::launchWithANewUser(road, app);
    ASSERT_FALSE(userId.isEmpty());
    const RoadSandbox sandbox = road.sandbox();
    ASSERT_NO_FATAL_FAILURE(roads::openALiveAccount(app));
    ASSERT_NO_FATAL_FAILURE(roads::approveTheIdentity(sandbox, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::aDepositPageOpenedDuringACut(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::aCardDepositWhoseAnswerIsCut(app, road, userId));
    ASSERT_NO_FATAL_FAILURE(fault_road::aWithdrawalWhoseAnswerIsLost(app, road, userId));
    fault_road::tellWhatTheProxyDidOnFailure(road);
}

ROAD_LAUNCH(FaultRoad_chat) {
    FaultRoad road;
    ASSERT_TRUE(road.start());
    RoadApp app;
    const QString userId = fault_road::launchWithANewUser(road, app);
    ASSERT_FALSE(userId.isEmpty());
    const RoadSandbox sandbox = road.sandbox();
    const QString asks = QStringLiteral("Hi, are you trading gold today?");
    const qint64 chatId = qint64(sandbox
                                     .control("POST", QStringLiteral("chat/send"),
                                              {{"fromUserId", roads::kMiaUserId}, {"toUserId", userId}, {"content", asks}})
                                     .toObject()
                                     .value(QStringLiteral("chatId"))
                                     .toDouble());
    ASSERT_GT(chatId, 0);
    roads::openTheMessagesPage(app);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    roads::openTheChat(app, roads::kMiaName);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(app.waitForText(asks));
    ASSERT_NO_FATAL_FAILURE(fault_road::aChatMessageReceivedWhileTheChatSocketIsCut(app, road, userId, chatId));
    ASSERT_NO_FATAL_FAILURE(fault_road::aChatMessageWhoseAnswerIsLost(app, road, chatId));
    fault_road::tellWhatTheProxyDidOnFailure(road);
}

TEST(FaultRoad, ChatMessagesComeAndGoOnce) {
    roads::RoadStory story(roads::RoadBackEnd::Launch);
    ASSERT_TRUE(story.start());
    story.run(QStringLiteral("FaultRoad_chat"));
}

TEST(FaultRoad, MoneyPagesComeBackWithTheNetwork) {
    roads::RoadStory story(roads::RoadBackEnd::Launch);
    ASSERT_TRUE(story.start());
    story.run(QStringLiteral("FaultRoad_deposit"));
}

TEST(FaultRoad, PricesSayWhenTheyAreNotLive) {
    roads::RoadStory story(roads::RoadBackEnd::Launch);
    ASSERT_TRUE(story.start());
    story.run(QStringLiteral("FaultRoad_prices"));
}

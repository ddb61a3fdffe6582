// The fault road: the running app driven as a user drives it, through a proxy that plays a
// bad network (FaultRoad.h), with the back end killed -9 and started again on its data. One
// table of cases: each names the fault, when it comes, the screen, what the user must see,
// and what the back end must have booked. A launch takes the cases of one user in turn, each
// leaving the network and the back end as it found them.
//
// The cases of other mends join the table as their mends land (keys and exactly-once
// bookings, chat catch-up): each is a row with its own check.

#include "app/shell/OVRINPushChannel.h"
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/View.h"
#include "tests/app/roads/FaultRoad.h"
#include "tests/app/roads/RoadApp.h"
#include "tests/app/roads/RoadSteps.h"
#include "tests/app/roads/RoadStory.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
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

// EURUSD's page from the watch list, its Buy, and the sheet's Buy at the ask.
void buyEurUsd(RoadApp& app) {
    app.tapTab(1);
    // The page's first-visit tip was dismissed on the symbol page's case.
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy"), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required")));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.0"), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Position opened")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Position opened")); }));
    app.goBack();
}

} // namespace fault_road

ROAD_LAUNCH(FaultRoad_prices) {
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
    for (const QString& line : road.proxy().events())
        std::fprintf(stderr, "proxy: %s\n", qPrintable(line));
}

TEST(FaultRoad, PricesSayWhenTheyAreNotLive) {
    roads::RoadStory story(roads::RoadBackEnd::Launch);
    ASSERT_TRUE(story.start());
    story.run(QStringLiteral("FaultRoad_prices"));
}

// The copy-trading road of a new user, in the running app as a user drives it: registration
// and the demo account as on the trading road; a genius of the back end's desk publishes an
// order; on the Community tab the user finds the genius in the feed, opens the profile
// (header, tabs, the order among the latest orders) and copies the order: the one-time
// explanation, the copy sheet following the market while it is open, the copy bought at the
// price the sheet shows at the tap. The order's card on the profile counts its copier, and
// the copy is on the Trade tab and among the user's copy trades (from the Community tab's
// data card). Then the genius closes half of the order on the back end, then the rest: the
// copy follows each close on the Trade tab within a second, without a tap (half its lots,
// then gone), and History lists its two deals.

#include "genius/screens/cells/OVRINGeniusTranscationCellzqv.h"
#include "platform/ui/view/Button.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

// The genius's order: lots no seeded order of the desk uses, so that its card is known by them.
const QString kCopyRoadGeniusLots = QStringLiteral("0.08");
// What the genius closes first: half of the order.
const QString kCopyRoadGeniusHalf = QStringLiteral("0.04");
const QString kCopyRoadGeniusCard = QStringLiteral("0.08 lots");

struct CopyRoadGenius {
    QString userId;
    QString nickname;
};

// The first genius of the desk, as the back end lists them.
CopyRoadGenius copyRoadFirstGenius(const RoadSandbox& sandbox) {
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("genius/masters")).toArray()) {
        const QJsonObject genius = entry.toObject();
        if (genius.value(QStringLiteral("seeded")).toBool() && genius.value(QStringLiteral("master")).toBool())
            return {genius.value(QStringLiteral("userId")).toVariant().toString(),
                    genius.value(QStringLiteral("nickname")).toString()};
    }
    return {};
}

// The copies of the published order on the back end: [{orderId, userId, accountId, status}].
QJsonArray copyRoadCopiesOf(const RoadSandbox& sandbox, const QString& followOrderId) {
    return sandbox.control("GET", QStringLiteral("genius/copies?followOrderId=") + followOrderId).toArray();
}

// The user's order of the given id on the demo account, as the back end holds it.
QJsonObject copyRoadOrder(const RoadSandbox& sandbox, const QString& userId, const QString& orderId) {
    for (const QJsonValue& account : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray()) {
        const QString accountId = account.toObject().value(QStringLiteral("accountId")).toVariant().toString();
        for (const QJsonValue& order : sandbox.control("GET", QStringLiteral("trade/orders?accountId=") + accountId).toArray())
            if (order.toObject().value(QStringLiteral("orderId")).toVariant().toString() == orderId)
                return order.toObject();
    }
    return {};
}

// Half of the lots (a whole number of hundredths).
QString copyRoadHalfOf(const QString& lots) {
    return QString::number(qRound(lots.toDouble() * 100) / 2 / 100.0, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The Copy button of the latest-orders card that shows the text, as the finger reaches it.
platform::Button* copyRoadCopyButtonOfCard(const RoadApp& app, const QString& text) {
    for (QWidget* up = app.shown(text); up; up = up->parentWidget()) {
        if (auto* card = qobject_cast<OVRINGeniusTranscationCellzqv*>(up)) {
            platform::Button* copy = card->copyButton();
            return copy && !copy->isHidden() && app.reachable(copy) ? copy : nullptr;
        }
    }
    return nullptr;
}

// The Community tab's copy-trading page, its feed sorted by time: the genius's new order
// comes first; a tap on the genius's name opens the profile.
void findTheGenius(RoadApp& app, const CopyRoadGenius& genius) {
    app.tapTab(3);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Recommended")));
    ASSERT_TRUE(app.tap(QStringLiteral("Time")));
    ASSERT_TRUE(app.waitForText(genius.nickname));
    app.screenshot(QStringLiteral("road-copy-community.png"));
    ASSERT_TRUE(app.tap(genius.nickname));
    // The profile: the genius's name and days as a genius over the tabs of the orders.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Genius for "), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Latest orders")));
    EXPECT_TRUE(app.showsText(QStringLiteral("Order history")));
    EXPECT_TRUE(app.showsText(genius.nickname));
}

// The profile's latest orders: the order's card with its lots, copied by nobody yet.
void theOrderAmongTheLatestOrders(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("Latest orders")));
    ASSERT_TRUE(app.waitForText(kCopyRoadGeniusCard));
    ASSERT_TRUE(RoadApp::waitFor([&] { return copyRoadCopyButtonOfCard(app, kCopyRoadGeniusCard) != nullptr; }))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(app.showsText(QStringLiteral("0 users have copied this order")));
    app.screenshot(QStringLiteral("road-copy-profile.png"));
}

// The card's Copy: the one-time explanation, then the copy sheet at the market's price; the
// sheet follows the price while it is open, and its Buy copies at the price it shows.
void copyTheOrder(RoadApp& app, const RoadSandbox& sandbox) {
    app.tap(copyRoadCopyButtonOfCard(app, kCopyRoadGeniusCard));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Copying a genius's order")));
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Ask: 1.08512")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Buy 1.08512")));
    app.screenshot(QStringLiteral("road-copy-sheet.png"));
    // The market moves while the sheet is open: its price and its button follow.
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08600"));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Ask: 1.08612"), false, 1000));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08612"), false, 1000));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Position opened")));
    app.screenshot(QStringLiteral("road-copy-copied.png"));
}

// The Trade tab holds the copy.
void theTradeTabHoldsTheCopy(RoadApp& app, const QString& card) {
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Total equity")));
    ASSERT_TRUE(app.waitForText(card));
}

// The Community tab's data card leads to the user's copy trades, which list the copy.
void theCopyAmongMyCopyTrades(RoadApp& app, const QString& row) {
    app.tapTab(3);
    ASSERT_TRUE(app.tap(QStringLiteral("My copy trades")));
    ASSERT_TRUE(app.waitForText(row));
    app.screenshot(QStringLiteral("road-copy-my-copies.png"));
    app.goBack();
}

} // namespace

ROAD_LAUNCH(CopyRoad_copyAndTheGeniusCloses) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    // The desk's geniuses trade only when the road says so; the market stands still.
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("genius/activity"), {{QStringLiteral("intervalMs"), 0}}).isUndefined());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    const QString userId = roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::openTheDemoAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;

    // A genius of the desk buys EURUSD and publishes the order.
    const CopyRoadGenius genius = copyRoadFirstGenius(sandbox);
    ASSERT_FALSE(genius.userId.isEmpty());
    const QString followOrderId = sandbox
                                      .control("POST", QStringLiteral("genius/publish"),
                                               {{QStringLiteral("userId"), genius.userId},
                                                {QStringLiteral("symbol"), QStringLiteral("EURUSD")},
                                                {QStringLiteral("direction"), QStringLiteral("BUY")},
                                                {QStringLiteral("volume"), kCopyRoadGeniusLots}})
                                      .toObject()
                                      .value(QStringLiteral("followOrderId"))
                                      .toVariant()
                                      .toString();
    ASSERT_FALSE(followOrderId.isEmpty());

    findTheGenius(app, genius);
    if (::testing::Test::HasFatalFailure())
        return;
    theOrderAmongTheLatestOrders(app);
    if (::testing::Test::HasFatalFailure())
        return;
    copyTheOrder(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;

    // The back end holds one copy of the order, the user's, bought at the price tapped.
    QJsonArray copies;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        copies = copyRoadCopiesOf(sandbox, followOrderId);
        return copies.size() == 1;
    }));
    EXPECT_EQ(copies.first().toObject().value(QStringLiteral("userId")).toVariant().toString(), userId);
    const QString copyId = copies.first().toObject().value(QStringLiteral("orderId")).toVariant().toString();
    const QJsonObject copy = copyRoadOrder(sandbox, userId, copyId);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_EQ(copy.value(QStringLiteral("openPrice")).toVariant().toString(), QStringLiteral("1.08612"));
    const QString lots = copy.value(QStringLiteral("volume")).toVariant().toString();
    ASSERT_FALSE(lots.isEmpty());
    const QString card = QStringLiteral("EURUSD %1 Lots").arg(lots);

    // Back on the profile the order's card counts the copier.
    EXPECT_TRUE(app.waitForText(QStringLiteral("1 users have copied this order")));
    app.goBack();

    theTradeTabHoldsTheCopy(app, card);
    if (::testing::Test::HasFatalFailure())
        return;
    theCopyAmongMyCopyTrades(app, QStringLiteral("EURUSD ") + lots);
    if (::testing::Test::HasFatalFailure())
        return;
    theTradeTabHoldsTheCopy(app, card);
    if (::testing::Test::HasFatalFailure())
        return;
    app.screenshot(QStringLiteral("road-copy-trade-tab.png"));

    // The genius closes half of the order on the back end: the copy keeps half of its lots,
    // and the Trade tab shows them within a second, with no tap.
    const QString half = copyRoadHalfOf(lots);
    const QString halfCard = QStringLiteral("EURUSD %1 Lots").arg(half);
    QElapsedTimer sinceTheClose;
    sinceTheClose.start();
    ASSERT_TRUE(sandbox
                    .control("POST", QStringLiteral("genius/close"),
                             {{QStringLiteral("followOrderId"), followOrderId}, {QStringLiteral("volume"), kCopyRoadGeniusHalf}})
                    .isObject());
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.showsText(halfCard) && !app.showsText(card); }, 1000))
        << "the copy shows its old lots " << sinceTheClose.elapsed() << " ms after the genius's partial close";
    app.screenshot(QStringLiteral("road-copy-half-closed.png"));
    EXPECT_EQ(copyRoadOrder(sandbox, userId, copyId).value(QStringLiteral("volume")).toVariant().toString(), half);

    // The genius closes the rest: the copy closes with it and leaves the Trade tab within a
    // second.
    ASSERT_TRUE(app.waitForText(halfCard));
    sinceTheClose.restart();
    ASSERT_TRUE(sandbox.control("POST", QStringLiteral("genius/close"), {{QStringLiteral("followOrderId"), followOrderId}})
                    .isObject());
    EXPECT_TRUE(RoadApp::waitFor([&] { return !app.showsText(halfCard); }, 1000))
        << "the copy the genius closed is still listed " << sinceTheClose.elapsed() << " ms after the close";
    EXPECT_TRUE(app.waitForText(QStringLiteral("No data yet"), false, 1000));
    app.screenshot(QStringLiteral("road-copy-closed.png"));
    EXPECT_EQ(copyRoadOrder(sandbox, userId, copyId).value(QStringLiteral("status")).toString(), QStringLiteral("CLOSED"));
    // History's Closed page lists the copy's two deals, each of half the lots.
    ASSERT_TRUE(app.tap(QStringLiteral("History")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Closed")));
    EXPECT_TRUE(app.waitForText(halfCard));
    EXPECT_EQ(app.visibleTexts().count(halfCard), 2) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-copy-history.png"));
}

TEST(CopyRoad, FindAGeniusCopyAnOrderTheCopyFollowsTheGeniussPartialAndFullCloseOnTheTradeTab) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("CopyRoad_copyAndTheGeniusCloses")));
}

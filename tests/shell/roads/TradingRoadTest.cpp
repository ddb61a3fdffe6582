// The first road of a new user, in the running app as a user drives it: registration with
// an e-mail address, the demo account, a buy on the symbol page, a stop loss on the
// position card, the close, the deal under History; then the app is started again (a new
// process on the same data folder and keyring): the sign-in is kept, the user signs out
// and signs in again. Another road refuses a take profit on the wrong side at its row,
// takes a good one, closes half a position and places a pending sell limit that fills,
// each against the back end's records.

#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"

#include "foundation/util/DecimalOperations.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "trade/bases/numberinput/OVRINPendingDigitalEditViewzqv.h"
#include "trade/bases/order/OVRINQuotationHungPriceTableViewCellzqv.h"
#include "trade/bases/order/OVRINQuotationMarginTableViewCellzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;
using roads::holdEurUsdAt;
using roads::kTradingPassword;
using roads::openTheDemoAccount;
using roads::signIn;
using roads::signOut;

namespace {

// Empties the input that has the focus on the app's keypad, as a finger on its delete key.
void clearOnTheKeypad(RoadApp& app, int keys) {
    QWidget* keypad = platform::Keyboard::shared().currentInputView();
    ASSERT_TRUE(keypad);
    QWidget* erase = keypad->findChild<QWidget*>(QStringLiteral("keyDelete"));
    ASSERT_TRUE(erase);
    for (int i = 0; i < keys; ++i)
        app.tap(erase);
}

// The keypad's own key that puts it away.
void hideTheKeypad(RoadApp& app) {
    QWidget* keypad = platform::Keyboard::shared().currentInputView();
    ASSERT_TRUE(keypad);
    QWidget* hide = keypad->findChild<QWidget*>(QStringLiteral("keyHide"));
    ASSERT_TRUE(hide);
    app.tap(hide);
    ASSERT_TRUE(RoadApp::waitFor([] { return !platform::Keyboard::shared().isShown(); }));
}

// A lots field showing the text, tapped at its right end, as a finger that means to type
// after the lots: the caret goes where it is tapped, after the last digit.
void tapTheEndOfTheLots(RoadApp& app, const QString& text) {
    platform::TextField* field = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (auto* candidate : app.window()->findChildren<platform::TextField*>())
            if (candidate->text() == text && app.reachable(candidate))
                field = candidate;
        return field != nullptr;
    }));
    const QPoint end = field->mapTo(app.window(), QPoint(field->width() - 2, field->height() / 2));
    app.finger().tap(QPointF(end));
    ASSERT_TRUE(RoadApp::waitFor([] { return platform::Keyboard::shared().isShown(); }));
    EXPECT_EQ(field->cursorPosition(), text.size()) << "the caret where the finger was";
}

// EURUSD's page from the watch list, its Buy, and the sheet's Buy at the ask.
void buyEurUsd(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    // The first symbol page of an installation points out its chart switch first.
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08512")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("DEMO")));
    app.screenshot(QStringLiteral("road-trading-order.png"));
    // Lots beyond the symbol's most: no more digits than 50 has, and the range at the field.
    ASSERT_NO_FATAL_FAILURE(tapTheEndOfTheLots(app, QStringLiteral("0.1")));
    clearOnTheKeypad(app, 3);
    app.type(QStringLiteral("555"));
    EXPECT_TRUE(app.waitForText(QStringLiteral("55")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Lots 0.01 - 50, step 0.01")));
    app.screenshot(QStringLiteral("road-trading-lots-range.png"));
    hideTheKeypad(app);
    ASSERT_TRUE(app.tap(QStringLiteral("0.1")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Lots 0.01 - 50, step 0.01")); }));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08512")));
    // The toast names the deal.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Position opened")));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("EURUSD Buy 0.1 Lots, Price 1.08512")))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    // Back on the watch list, once the order sheet has gone from over the symbol page, then
    // the Trade tab: the position's card.
    ASSERT_TRUE(RoadApp::waitFor(
        [&] { return app.pageOnTopName() == QLatin1String("OVRINQuotationDetailPagerControllerzqv"); }));
    app.goBack();
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.1 Lots")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("SL: --")));
}

// The card's SL/TP sheet: the stop loss switched on at the price it offers, confirmed.
void setAStopLoss(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("SL/TP")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Stop loss / Take profit")));
    QWidget* stopSwitch = app.switchBeside(QStringLiteral("Stop loss"));
    ASSERT_TRUE(stopSwitch);
    app.tap(stopSwitch);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Stop loss <= 1.08490")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("1.08485")));
    app.screenshot(QStringLiteral("road-trading-stop.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("SL: 1.08485")));
    EXPECT_FALSE(app.showsText(QStringLiteral("Stop loss / Take profit")));
}

// "Close positions" and the close sheet's Confirm: the Positions page is empty again.
void closeThePosition(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("Close positions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Close position")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("No data yet")));
    EXPECT_FALSE(app.showsText(QStringLiteral("EURUSD 0.1 Lots")));
}

// History's Closed page lists the deal with the result its card showed at the close (bought
// at the ask of 1.08512, closed at the bid of 1.08500).
void historyListsTheDeal(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("History")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Closed")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.1 Lots")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("-1.90 USD")));
    app.screenshot(QStringLiteral("road-trading-history.png"));
}

// The Trade tab of a signed-in user with the demo account.
void tradeTabShowsTheDemoAccount(RoadApp& app) {
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Total equity")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("DEMO")));
    EXPECT_FALSE(app.showsText(QStringLiteral("Open demo account")));
}

// A new user registers, opens the demo account and buys EURUSD at a price held still.
void aNewUserBuysEurUsd(RoadApp& app, RoadSandbox& sandbox) {
    ASSERT_TRUE(app.launch());
    holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    ASSERT_NO_FATAL_FAILURE(roads::registerANewUser(app, sandbox));
    ASSERT_NO_FATAL_FAILURE(openTheDemoAccount(app));
    ASSERT_NO_FATAL_FAILURE(buyEurUsd(app));
}

// The first launch: a new user, from Home to a closed deal.
void firstLaunch(bool historyBeforeTheClose) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_NO_FATAL_FAILURE(aNewUserBuysEurUsd(app, sandbox));
    if (historyBeforeTheClose) {
        // A look at History while the position is open: nothing closed yet.
        ASSERT_TRUE(app.tap(QStringLiteral("History")));
        ASSERT_TRUE(app.waitForText(QStringLiteral("Closed")));
        ASSERT_TRUE(app.tap(QStringLiteral("Positions")));
        ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.1 Lots")));
    }
    setAStopLoss(app);
    if (::testing::Test::HasFatalFailure())
        return;
    closeThePosition(app);
    if (::testing::Test::HasFatalFailure())
        return;
    historyListsTheDeal(app);
}

// The user's demo account on the back end, with its capital.
QJsonObject demoAccountOnTheBackEnd(const RoadSandbox& sandbox) {
    const QString userId = roads::readNote(QStringLiteral("userId"));
    for (const QJsonValue& account : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (account.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("DEMO"))
            return account.toObject();
    return {};
}

// The demo account's orders on the back end, open and ended.
QJsonArray demoOrdersOnTheBackEnd(const RoadSandbox& sandbox) {
    return sandbox
        .control("GET", QStringLiteral("trade/orders?accountId=") +
                            demoAccountOnTheBackEnd(sandbox).value(QStringLiteral("accountId")).toString())
        .toArray();
}

QString demoBalance(const RoadSandbox& sandbox) {
    return demoAccountOnTheBackEnd(sandbox).value(QStringLiteral("capital")).toObject().value(QStringLiteral("balance")).toString();
}

QJsonObject orderWithStatus(const QJsonArray& orders, const QString& status) {
    for (const QJsonValue& order : orders)
        if (order.toObject().value(QStringLiteral("status")).toString() == status)
            return order.toObject();
    return {};
}

// The SL/TP sheet: a take profit typed below the market is refused at its row with its
// limit named, nothing is sent and the position stays as it is; one above the limit is
// taken, and the back end holds it.
void aTakeProfitRefusedThenTaken(RoadApp& app, const RoadSandbox& sandbox) {
    ASSERT_TRUE(app.tap(QStringLiteral("SL/TP")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Stop loss / Take profit")));
    QWidget* profitSwitch = app.switchBeside(QStringLiteral("Take profit"));
    ASSERT_TRUE(profitSwitch);
    app.tap(profitSwitch);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Take profit >= 1.08510")));
    // Both stops on: the sheet grows, its title stays in sight; the stop loss off again.
    QWidget* lossSwitch = app.switchBeside(QStringLiteral("Stop loss"));
    ASSERT_TRUE(lossSwitch);
    app.tap(lossSwitch);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Stop loss <= 1.08490")));
    EXPECT_TRUE(app.showsText(QStringLiteral("Stop loss / Take profit")));
    app.screenshot(QStringLiteral("road-trading-both-stops.png"));
    lossSwitch = app.switchBeside(QStringLiteral("Stop loss <= 1.08490"));
    ASSERT_TRUE(lossSwitch);
    app.tap(lossSwitch);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Stop loss <= 1.08490")); }));
    ASSERT_TRUE(app.typeInto(QStringLiteral("1.08515"), QString()));
    clearOnTheKeypad(app, 7);
    app.type(QStringLiteral("1.00000"));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Take profit must be >= 1.08510")));
    hideTheKeypad(app);
    app.screenshot(QStringLiteral("road-trading-take-profit-refused.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    RoadApp::settle();
    EXPECT_TRUE(app.showsText(QStringLiteral("Stop loss / Take profit"))) << "the sheet stays with what was typed";
    EXPECT_TRUE(app.showsText(QStringLiteral("1.00000")));
    const QJsonObject open = orderWithStatus(demoOrdersOnTheBackEnd(sandbox), QStringLiteral("OPEN"));
    ASSERT_FALSE(open.isEmpty());
    EXPECT_TRUE(open.value(QStringLiteral("tp")).isNull()) << "nothing was sent";
    // A take profit the server takes.
    ASSERT_TRUE(app.typeInto(QStringLiteral("1.00000"), QString()));
    clearOnTheKeypad(app, 7);
    app.type(QStringLiteral("1.08600"));
    hideTheKeypad(app);
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("TP: 1.08600")));
    EXPECT_EQ(orderWithStatus(demoOrdersOnTheBackEnd(sandbox), QStringLiteral("OPEN")).value(QStringLiteral("tp")).toString(),
              QStringLiteral("1.08600"));
}

// The close sheet with half the lots chosen: its profit is that half's (-1.90 USD for the
// whole 0.1 lots at 1.08500, bought at 1.08512, its charges in), and the back end closes
// just that half.
void closeHalfThePosition(RoadApp& app, const RoadSandbox& sandbox) {
    ASSERT_TRUE(app.tap(QStringLiteral("Close positions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Close position")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("-1.90 USD")));
    // The prices at the symbol's digits, the list's "1.085" as 1.08500.
    EXPECT_TRUE(app.waitForText(QStringLiteral("Sell EURUSD  1.08512->1.08500")));
    // More lots than held: refused at the row, which names what may be closed; nothing sent.
    ASSERT_NO_FATAL_FAILURE(tapTheEndOfTheLots(app, QStringLiteral("0.1")));
    clearOnTheKeypad(app, 3);
    app.type(QStringLiteral("5"));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Lots 0.01 - 0.1, step 0.01")));
    hideTheKeypad(app);
    app.screenshot(QStringLiteral("road-trading-close-too-many.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    RoadApp::settle();
    EXPECT_TRUE(app.showsText(QStringLiteral("Close position")));
    EXPECT_EQ(orderWithStatus(demoOrdersOnTheBackEnd(sandbox), QStringLiteral("OPEN")).value(QStringLiteral("volume")).toString(),
              QStringLiteral("0.1"));
    ASSERT_NO_FATAL_FAILURE(tapTheEndOfTheLots(app, QStringLiteral("5")));
    clearOnTheKeypad(app, 1);
    app.type(QStringLiteral("0.1"));
    hideTheKeypad(app);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Lots 0.01 - 0.1, step 0.01")); }));
    // The lots' minus, five steps of 0.01 down from the whole 0.1.
    QWidget* lots = app.window()->findChild<QWidget*>(QStringLiteral("closeSheetLots"));
    ASSERT_TRUE(lots);
    QWidget* minus = lots->findChild<QWidget*>(QStringLiteral("stepperMinus"));
    ASSERT_TRUE(minus);
    for (int i = 0; i < 5; ++i)
        app.tap(minus);
    ASSERT_TRUE(app.waitForText(QStringLiteral("0.05")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("-0.95 USD")));
    app.screenshot(QStringLiteral("road-trading-close-half.png"));
    const QString balanceBefore = demoBalance(sandbox);
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.05 Lots")));
    // The ledger books what the sheet showed for the half, to the cent.
    EXPECT_EQ(decimal::subtract(demoBalance(sandbox), balanceBefore, 2), QStringLiteral("-0.95"))
        << balanceBefore.toStdString() << " -> " << demoBalance(sandbox).toStdString();
    const QJsonArray orders = demoOrdersOnTheBackEnd(sandbox);
    EXPECT_EQ(orderWithStatus(orders, QStringLiteral("OPEN")).value(QStringLiteral("volume")).toString(),
              QStringLiteral("0.05"));
    EXPECT_EQ(orderWithStatus(orders, QStringLiteral("OPEN")).value(QStringLiteral("tp")).toString(),
              QStringLiteral("1.08600"))
        << "the rest keeps its take profit";
}

// The symbol page's "Pending price": a sell limit of 0.1 lots at 1.08550 typed on the keypad
// (below the take profit of the bought half, which stays open); the sheet's button and margin
// are the pending price's, the Trade tab's Pending page lists the order, and once the market
// reaches the price the back end fills it holding the margin the sheet showed, to the cent.
void aPendingSellLimitThatFills(RoadApp& app, RoadSandbox& sandbox) {
    app.tapTab(1);
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    ASSERT_TRUE(app.tap(QStringLiteral("Pending price")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required")));
    OVRINQuotationHungPriceTableViewCellzqv* row = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        row = app.window()->findChild<OVRINQuotationHungPriceTableViewCellzqv*>();
        return row && app.reachable(row->limitView()->textField());
    }));
    app.tap(row->limitView()->textField());
    ASSERT_TRUE(RoadApp::waitFor([] { return platform::Keyboard::shared().isShown(); }));
    clearOnTheKeypad(app, 8);
    app.type(QStringLiteral("1.08550"));
    hideTheKeypad(app);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Sell 1.08550")));
    auto* marginRow = app.window()->findChild<OVRINQuotationMarginTableViewCellzqv*>();
    ASSERT_TRUE(marginRow);
    // 0.1 lots of 100,000 at 1.08550 and the demo account's leverage.
    const QString shownMargin = marginRow->marginLabel()->text();
    ASSERT_FALSE(shownMargin.isEmpty());
    app.screenshot(QStringLiteral("road-trading-pending-sheet.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Sell 1.08550")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Pending order placed")));
    const QJsonObject pending = orderWithStatus(demoOrdersOnTheBackEnd(sandbox), QStringLiteral("PENDING"));
    ASSERT_FALSE(pending.isEmpty());
    EXPECT_EQ(pending.value(QStringLiteral("direction")).toString(), QStringLiteral("SELL"));
    EXPECT_EQ(decimal::subtract(pending.value(QStringLiteral("pendingPrice")).toString(), QStringLiteral("1.0855"), 5),
              QStringLiteral("0.00000"));
    EXPECT_EQ(decimal::subtract(pending.value(QStringLiteral("volume")).toString(), QStringLiteral("0.1"), 2),
              QStringLiteral("0.00"));
    app.goBack();
    app.tapTab(2);
    ASSERT_TRUE(app.tap(QStringLiteral("Pending")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("1.08550"), true));
    app.screenshot(QStringLiteral("road-trading-pending-list.png"));
    // The market reaches the price: the back end fills it with the margin the sheet showed.
    const QJsonObject before = demoAccountOnTheBackEnd(sandbox).value(QStringLiteral("capital")).toObject();
    holdEurUsdAt(sandbox, QStringLiteral("1.08550"));
    sandbox.control("POST", QStringLiteral("trade/check"));
    ASSERT_TRUE(RoadApp::waitFor([&] {
        return orderWithStatus(demoOrdersOnTheBackEnd(sandbox), QStringLiteral("PENDING")).isEmpty();
    }));
    const QJsonObject after = demoAccountOnTheBackEnd(sandbox).value(QStringLiteral("capital")).toObject();
    const QString held = decimal::subtract(after.value(QStringLiteral("margin")).toString(),
                                           before.value(QStringLiteral("margin")).toString(), 2);
    EXPECT_TRUE(shownMargin.startsWith(held + QLatin1Char(' '))) << "shown " << shownMargin.toStdString() << ", held "
                                                               << held.toStdString();
    EXPECT_EQ(orderWithStatus(demoOrdersOnTheBackEnd(sandbox), QStringLiteral("OPEN")).value(QStringLiteral("tp")).toString(),
              QStringLiteral("1.08600"))
        << "the bought half is still open";
}

} // namespace

ROAD_LAUNCH(TradingRoad_stopsAndAHalfClose) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_NO_FATAL_FAILURE(aNewUserBuysEurUsd(app, sandbox));
    aTakeProfitRefusedThenTaken(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    closeHalfThePosition(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    aPendingSellLimitThatFills(app, sandbox);
}

ROAD_LAUNCH(TradingRoad_firstLaunch) {
    firstLaunch(false);
}

ROAD_LAUNCH(TradingRoad_firstLaunchLookingAtHistoryFirst) {
    firstLaunch(true);
}

// The relaunch: signed in as before, on the same demo account with its closed deal; the
// user signs out and signs in again.
ROAD_LAUNCH(TradingRoad_relaunch) {
    RoadApp app;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisement(app);
    tradeTabShowsTheDemoAccount(app);
    ASSERT_TRUE(app.tap(QStringLiteral("History")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.1 Lots")));
    app.screenshot(QStringLiteral("road-trading-relaunched.png"));
    signOut(app);
    if (::testing::Test::HasFatalFailure())
        return;
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Sign in now")));
    signIn(app, roads::readNote(QStringLiteral("email")));
    if (::testing::Test::HasFatalFailure())
        return;
    tradeTabShowsTheDemoAccount(app);
    app.screenshot(QStringLiteral("road-trading-signed-in-again.png"));
}

TEST(TradingRoad, RegisterDemoBuyStopCloseHistoryRelaunchSignOutSignIn) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("TradingRoad_firstLaunch")));
    ASSERT_TRUE(story.run(QStringLiteral("TradingRoad_relaunch")));
}

// History -> Closed lists a deal closed after History was opened, when History shows again.
TEST(TradingRoad, HistoryOpenedBeforeTheCloseListsTheDealJustClosed) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("TradingRoad_firstLaunchLookingAtHistoryFirst")));
}

// A take profit on the wrong side refused at its row and then one taken, half the position
// closed and a pending order placed and filled, each checked against the back end's records.
TEST(TradingRoad, ATakeProfitRefusedThenTakenAndHalfThePositionClosed) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("TradingRoad_stopsAndAHalfClose")));
}

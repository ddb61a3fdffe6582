// The first road of a new user, in the running app as a user drives it: registration with
// an e-mail address, the demo account, a buy on the symbol page, a stop loss on the
// position card, the close, the deal under History; then the app is started again (a new
// process on the same data folder and keyring): the sign-in is kept, the user signs out
// and signs in again.

#include "tests/app/roads/RoadApp.h"
#include "tests/app/roads/RoadSteps.h"
#include "tests/app/roads/RoadStory.h"

#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;
using roads::holdEurUsdAt;
using roads::kTradingPassword;
using roads::openTheDemoAccount;
using roads::signIn;
using roads::signOut;

namespace {

// EURUSD's page from the watch list, its Buy, and the sheet's Buy at the ask.
void buyEurUsd(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    // The first symbol page of an installation points out its chart switch first.
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08512")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("DEMO")));
    app.screenshot(QStringLiteral("road-trading-order.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08512")));
    // The toast names the deal.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Position opened")));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("EURUSD Buy 0.1 Lots, Price 1.08512")))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    // Back on the watch list, then the Trade tab: the position's card.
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

// The first launch: a new user, from Home to a closed deal.
void firstLaunch(bool historyBeforeTheClose) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    openTheDemoAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    buyEurUsd(app);
    if (::testing::Test::HasFatalFailure())
        return;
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

} // namespace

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

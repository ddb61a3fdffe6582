// The account's deletion of a user with a live account, in the running app as the user
// drives it: Me, Settings, About Ovrin, "Delete account". With the demo account current the
// user is asked to switch to the live account, and switches; an open position on the live
// account is to be closed first, and "Close positions" leads to the Trade tab, where it is
// closed; the money in the account is to be withdrawn first, and "Withdraw" opens the
// withdrawal; with only a small amount left the user may go on to the confirmation.

#include "foundation/util/OrderSide.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/SessionSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

const QString kDeletionSwitchTip = QStringLiteral("Account deletion is checked on your live account. Switch to it first.");
const QString kDeletionPositionTip = QStringLiteral("Please close your open positions before deleting the account.");
const QString kDeletionMoneyTip = QStringLiteral("Please withdraw the money in your account before deleting it.");
const QString kDeletionSmallTip = QStringLiteral("A small amount is still in your account. Delete the account anyway?");

// The user's live account on the back end.
QJsonObject deletionLiveAccount(const RoadSandbox& sandbox, const QString& userId) {
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            return entry.toObject();
    return {};
}

// Me, Settings (below the lists), About Ovrin, Delete account.
void askToDelete(RoadApp& app) {
    app.tapTab(4);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Instruments")));
    app.drag(app.shown(QStringLiteral("Instruments")), 0, -400);
    ASSERT_TRUE(app.tap(QStringLiteral("Settings")));
    ASSERT_TRUE(app.tap(QStringLiteral("About Ovrin")));
    ASSERT_TRUE(app.tap(QStringLiteral("Delete account")));
}

} // namespace

ROAD_LAUNCH(DeletionRoad_liveAccount) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    roads::openTheDemoAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // The live account opened on the user's other device, approved and funded there.
    const OVRINResponseResultzqv opened = testing_support::awaitAnswer([](auto done) {
        OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(), OVRINModelClass{},
                                                                          done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
    roads::approveTheIdentity(sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString liveId = deletionLiveAccount(sandbox, userId).value(QStringLiteral("accountId")).toVariant().toString();
    ASSERT_FALSE(liveId.isEmpty());
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("trade/funds"),
                              {{QStringLiteral("accountId"), liveId},
                               {QStringLiteral("amount"), QStringLiteral("1000")},
                               {QStringLiteral("type"), QStringLiteral("DEPOSIT")}})
                     .isUndefined());
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    bool synced = false;
    manager.ovrin_syncOpenInfoAndAccountList([&] { synced = true; });
    ASSERT_TRUE(RoadApp::waitFor([&] { return synced && manager.liveAccount() != nullptr; }));
    // The user goes on trading on the demo account.
    manager.selectDemo();
    ASSERT_TRUE(RoadApp::waitFor([&] { return manager.status() == OVRINTradeAccountStatus::DemoCurrent; }));

    // On the demo account: asked to switch to the live one first, and switched.
    askToDelete(app);
    ASSERT_TRUE(app.waitForText(kDeletionSwitchTip));
    app.screenshot(QStringLiteral("road-deletion-switch.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Switch")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return manager.status() == OVRINTradeAccountStatus::LiveCurrent; }));

    // A position opened on the live account (on the other device): to be closed first.
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    const OVRINResponseResultzqv bought = testing_support::awaitAnswer([](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), order_side::fromNumber(0),
                                                         QStringLiteral("0.01"), QString(), QString(), QString(), QString(),
                                                         QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(bought.responseCode, 200) << bought.responseMessage.toStdString();
    ASSERT_TRUE(app.tap(QStringLiteral("Delete account")));
    ASSERT_TRUE(app.waitForText(kDeletionPositionTip));
    app.screenshot(QStringLiteral("road-deletion-position.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Close positions")));
    // The Trade tab with the position's card: its close.
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.01 Lots")));
    ASSERT_TRUE(app.tap(QStringLiteral("Close positions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Close position")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("No data yet")));

    // The money in the account: to be withdrawn first; "Withdraw" opens the withdrawal.
    askToDelete(app);
    ASSERT_TRUE(app.waitForText(kDeletionMoneyTip));
    app.screenshot(QStringLiteral("road-deletion-money.png"));
    EXPECT_FALSE(app.showsText(kDeletionPositionTip));
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() != QLatin1String("OVRINAboutUsViewControllerzqv"); }));
    const QString withdrawal = app.pageOnTopName();
    EXPECT_TRUE(withdrawal.contains(QStringLiteral("Draw")) || withdrawal.contains(QStringLiteral("Withdraw")) ||
                withdrawal.contains(QStringLiteral("Kyc")))
        << withdrawal.toStdString();
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINAboutUsViewControllerzqv"); }))
        << app.pageOnTopName().toStdString();

    // Withdrawn on the other device down to a balance of 10.00 beside the broker's credit (the
    // bonuses, which the withdrawal never offers: the risk amount the back end names): the
    // withdrawal page would offer 10.00, a small amount, and Continue goes on to the
    // confirmation, whose Cancel keeps the account.
    const QJsonObject capital = deletionLiveAccount(sandbox, userId).value(QStringLiteral("capital")).toObject();
    const QString balance = capital.value(QStringLiteral("balance")).toString();
    const QString credit = capital.value(QStringLiteral("creadit")).toString();
    ASSERT_FALSE(credit.isEmpty());
    ASSERT_GT(credit.toDouble(), 0.0) << "no bonus: the rule it would read is not seen";
    ASSERT_FALSE(balance.isEmpty());
    const double kept = 10.0;
    const double takenOut = balance.toDouble() - kept;
    ASSERT_GT(takenOut, 25.0);
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("trade/funds"),
                              {{QStringLiteral("accountId"), liveId},
                               {QStringLiteral("amount"), QString::number(-takenOut, 'f', 2)},
                               {QStringLiteral("type"), QStringLiteral("WITHDRAW")}})
                     .isUndefined());
    manager.asyncPositionAndCapital();
    ASSERT_TRUE(RoadApp::waitFor([&] {
        const OVRINTradeCapitalModelPtr known = manager.capitalModel();
        return known && known->balance.toDouble() < kept + 1.0;
    })) << "the app never heard of the withdrawal";
    ASSERT_TRUE(app.tap(QStringLiteral("Delete account")));
    ASSERT_TRUE(app.waitForText(kDeletionSmallTip));
    app.screenshot(QStringLiteral("road-deletion-small-amount.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Continue")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Delete your account?")));
    ASSERT_TRUE(app.tap(QStringLiteral("Cancel")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Delete your account?")); }));
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINAboutUsViewControllerzqv"));
    EXPECT_FALSE(deletionLiveAccount(sandbox, userId).isEmpty()) << "the account stays";
}

// Deleting an account that trades live: the switch to the live account, the open position
// closed on the Trade tab, the money to withdraw, and the small amount that may stay.
TEST(DeletionRoad, ALiveAccountIsSwitchedToEmptiedOfPositionsAndMoneyBeforeItsDeletion) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("DeletionRoad_liveAccount")));
}

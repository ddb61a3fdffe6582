// The account's deletion asked for by a user who trades on a demo account beside an approved
// live one, as the user meets each of its checks: first asked to switch to the live account;
// then, with a position open there, sent to the Trade tab; with the money of a deposit in the
// account, sent to the withdrawal; with a few dollars left, warned and let through to the
// confirmation. Each check reads the back end's records at the tap, not what the app held.

#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "tests/app/roads/RoadApp.h"
#include "tests/app/roads/RoadLanguage.h"
#include "tests/app/roads/RoadSteps.h"
#include "tests/app/roads/RoadStory.h"
#include "tests/support/SessionSupport.h"

#include "foundation/util/OrderSide.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadLanguage;
using roads::RoadSandbox;

namespace {

// The user's live account as the back end holds it, with its capital.
QJsonObject deletionLiveAccount(const RoadSandbox& sandbox, const QString& userId) {
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            return entry.toObject();
    return {};
}

void deletionControl(const RoadSandbox& sandbox, const QString& path, const QJsonObject& args) {
    ASSERT_FALSE(sandbox.control("POST", path, args).isUndefined()) << path.toStdString();
}

QString deletionAccountId(const QJsonObject& account) {
    return account.value(QStringLiteral("accountId")).toVariant().toString();
}

// Me, Settings, About, "Delete account".
void askForTheDeletion(RoadApp& app, const RoadLanguage& english) {
    app.tapTab(4);
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
    // The settings row lies below the lists.
    QWidget* page = app.finger().widgetAt(QPointF(app.window()->width() / 2.0, app.window()->height() * 0.6));
    app.drag(page, 0, -450);
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Setting_Title"))));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Setting_About_Ovrin"))));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Setting_Write_Off"))));
}

// Back from the about page (and what it opened) to Me, a page at a time.
void backToMe(RoadApp& app) {
    for (int i = 0; i < 4 && app.pageOnTopName() != QLatin1String("OVRINUserViewControllerzqv"); ++i) {
        const QString was = app.pageOnTopName();
        app.goBack();
        RoadApp::waitFor([&] { return app.pageOnTopName() != was; }, 3000);
    }
    ASSERT_EQ(app.pageOnTopName(), QStringLiteral("OVRINUserViewControllerzqv"));
}

} // namespace

ROAD_LAUNCH(AccountDeletionRoad_liveAccountChecks) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    if (::testing::Test::HasFatalFailure())
        return;
    const RoadLanguage english(QStringLiteral("en"));
    const QString userId = roads::registerANewUser(app, sandbox);
    ASSERT_FALSE(userId.isEmpty());
    roads::openTheDemoAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    // The live account opened on the user's other device, its identity approved there; the
    // user trades on the demo account.
    const OVRINResponseResultzqv opened = testing_support::awaitAnswer([](auto done) {
        OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(), OVRINModelClass{},
                                                                          done);
    });
    ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
    roads::approveTheIdentity(sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    bool synced = false;
    manager.ovrin_syncOpenInfoAndAccountList([&] { synced = true; });
    ASSERT_TRUE(RoadApp::waitFor([&] { return synced && manager.liveAccount() != nullptr; }));
    // Back on the demo account, as the Trade tab's switch leaves it.
    manager.selectDemo();
    ASSERT_TRUE(RoadApp::waitFor([&] { return manager.status() == OVRINTradeAccountStatus::DemoCurrent; }));
    const QJsonObject live = deletionLiveAccount(sandbox, userId);
    const QString liveId = deletionAccountId(live);
    ASSERT_FALSE(liveId.isEmpty()) << QJsonDocument(sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
                                          .toJson()
                                          .toStdString();

    // On the demo account: asked to switch, and switched by the alert's button.
    askForTheDeletion(app, english);
    ASSERT_TRUE(app.waitForText(english.text(QStringLiteral("Setting_Write_Off_Switch_To_Live"))));
    app.screenshot(QStringLiteral("road-deletion-switch.png"));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Setting_Switch"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return manager.status() == OVRINTradeAccountStatus::LiveCurrent; }));

    // Money on the live account and a position open there: sent to the Trade tab, the about
    // page left.
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    deletionControl(sandbox, QStringLiteral("trade/funds"), {{"accountId", liveId}, {"amount", "500"}, {"type", "DEPOSIT"}});
    const OVRINResponseResultzqv bought = testing_support::awaitAnswer([](auto done) {
        OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, QStringLiteral("0.01"),
                                                         QStringLiteral("1.08512"), QString(), QString(), QString(), QString(),
                                                         OVRINModelClass{}, done);
    });
    ASSERT_EQ(bought.responseCode, 200) << bought.responseMessage.toStdString();
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Setting_Write_Off"))));
    ASSERT_TRUE(app.waitForText(english.text(QStringLiteral("Setting_Write_Off_Position_Tip"))))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-deletion-positions.png"));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Position_Close"))));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Total equity")));
    EXPECT_NE(app.pageOnTopName(), QStringLiteral("OVRINAboutUsViewControllerzqv"));

    // The position closed on the user's other device: the money check, which sends the user
    // to the withdrawal.
    const QJsonArray orders = sandbox.control("GET", QStringLiteral("trade/orders?accountId=") + liveId).toArray();
    ASSERT_FALSE(orders.isEmpty());
    const QString orderId = orders.first().toObject().value(QStringLiteral("orderId")).toVariant().toString();
    const OVRINResponseResultzqv closed = testing_support::awaitAnswer([&](auto done) {
        OVRINTradeNetServicezqv::closePositionOrderWithOrderId(orderId, QStringLiteral("0.01"), QString(), OVRINModelClass{}, done);
    });
    ASSERT_EQ(closed.responseCode, 200) << closed.responseMessage.toStdString();
    askForTheDeletion(app, english);
    ASSERT_TRUE(app.waitForText(english.text(QStringLiteral("Setting_Write_Off_Balance_Tip"))))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(app.showsText(english.text(QStringLiteral("Setting_Write_Off_Position_Tip"))));
    app.screenshot(QStringLiteral("road-deletion-money.png"));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Capital_Withdrawal"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() != QLatin1String("OVRINAboutUsViewControllerzqv"); }));
    app.screenshot(QStringLiteral("road-deletion-withdrawal.png"));

    // The back office pays out all but 20.00 beyond the bonus the account holds (what is held
    // for the bonus cannot be withdrawn): a few dollars left, the warning, and its "Continue"
    // leads to the confirmation, which is cancelled.
    const QJsonObject capital = deletionLiveAccount(sandbox, userId).value(QStringLiteral("capital")).toObject();
    const double credit = capital.value(QStringLiteral("creadit")).toString().toDouble();
    const double balance = capital.value(QStringLiteral("balance")).toString().toDouble();
    ASSERT_GT(balance, credit + 20.0);
    const QString payout = QString::number(credit + 20.0 - balance, 'f', 2);
    deletionControl(sandbox, QStringLiteral("trade/funds"), {{"accountId", liveId}, {"amount", payout}, {"type", "WITHDRAW"}});
    backToMe(app);
    askForTheDeletion(app, english);
    ASSERT_TRUE(app.waitForText(english.text(QStringLiteral("Setting_Write_Off_Tip"))))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-deletion-small-amount.png"));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Btn_Continue"))));
    ASSERT_TRUE(app.waitForText(english.text(QStringLiteral("Setting_Write_Off_Confirm_Title"))));
    ASSERT_TRUE(app.tap(english.text(QStringLiteral("Btn_Cancel"))));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(english.text(QStringLiteral("Setting_Write_Off_Confirm_Title"))); }));
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINAboutUsViewControllerzqv"));
    // Nothing was filed.
    EXPECT_NE(sandbox.control("GET", QStringLiteral("user/deletion?userId=") + userId).toObject().value(QStringLiteral("status")).toString(),
              QStringLiteral("SUBMIT"));
}

TEST(AccountDeletionRoad, TheSwitchToLiveThePositionAndTheMoneyChecksEachSendTheUserOnAndLetAFewDollarsThrough) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("AccountDeletionRoad_liveAccountChecks")));
}

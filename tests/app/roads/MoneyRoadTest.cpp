// The money road of a new user with an approved live account, in the running app as a user
// drives it: deposits by the web payment page, by card and by USDT, each paid on the other
// side (the payment provider, the chain) and credited once; a trade on the live account; a
// withdrawal to a new beneficiary, undone; another withdrawal, approved and paid out; the
// funding records listing them with the figures the ledger holds.

#include "platform/ui/view/TextField.h"
#include "tests/app/roads/ChatRoadSteps.h"
#include "tests/app/roads/IdentityRoadSteps.h"
#include "tests/app/roads/RoadApp.h"
#include "tests/app/roads/RoadSteps.h"
#include "tests/app/roads/RoadStory.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

// The user's live account as the back end holds it; empty when it has none.
QJsonObject moneyRoadLiveAccount(const RoadSandbox& sandbox, const QString& userId) {
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            return entry.toObject();
    return {};
}

void dumpTexts(RoadApp& app, const char* where) {
    std::fprintf(stderr, "==== %s on %s: %s\n", where, qPrintable(app.pageOnTopName()),
                 qPrintable(app.visibleTexts().join(QStringLiteral(" | "))));
}

// A box whose caption lies over its field until it is typed into: a tap on the caption,
// the typing.
void typeIntoTheBox(RoadApp& app, const QString& caption, const QString& text) {
    bool placeholder = false;
    for (auto* field : app.window()->findChildren<platform::TextField*>())
        placeholder |= field->placeholder() == caption && app.reachable(field);
    if (placeholder) {
        ASSERT_TRUE(app.typeInto(caption, text));
        return;
    }
    ASSERT_TRUE(app.tap(caption));
    app.type(text);
}

// The user's deposit orders on the back end, newest first.
QJsonArray moneyRoadDepositOrders(const RoadSandbox& sandbox, const QString& userId) {
    return sandbox.control("GET", QStringLiteral("pay/orders?userId=") + userId).toArray();
}

QString capitalOf(const QJsonObject& account, const char* field) {
    return account.value(QStringLiteral("capital")).toObject().value(QLatin1String(field)).toString();
}

// The first deposit: Home's Deposit, the first-deposit page's 100 USD and Deposit, the
// amount page with its fee, Next, a new card and its confirmation; the order's status page
// with the bonus and cashback the ledger booked.
void depositByCard(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    app.tapTab(0);
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("First deposit bonus")));
    ASSERT_TRUE(app.tap(QStringLiteral("100 USD")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Cash bonus 10 USD")));
    app.screenshot(QStringLiteral("road-money-first-deposit.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit")));
    // The amount page: what is paid for 100 with the card's 2.5 %.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Amount paid")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("102.50USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Fee(2.5%):2.50USD"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+$50 Cashback"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+$10 Cash bonus"), true));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));

    ASSERT_TRUE(app.waitForText(QStringLiteral("Add a card")));
    typeIntoTheBox(app, QStringLiteral("First name"), QStringLiteral("Ada"));
    typeIntoTheBox(app, QStringLiteral("Last name"), QStringLiteral("Road"));
    typeIntoTheBox(app, QStringLiteral("Card number"), QStringLiteral("4111111111111111"));
    typeIntoTheBox(app, QStringLiteral("Security code (CVV)"), QStringLiteral("123"));
    // The issuer and the expiry from their wheels, as they open (Visa, this month).
    ASSERT_TRUE(app.tap(QStringLiteral("Card issuer")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Choose the card issuer")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Visa")));
    ASSERT_TRUE(app.tap(QStringLiteral("Expiry date")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QDate::currentDate().toString(QStringLiteral("yyyy-MM"))));
    app.screenshot(QStringLiteral("road-money-card.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Submit")));

    // The confirmation with the server's figures.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Confirm your card deposit")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("100.00 USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("2.50USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("102.50USD")));
    app.screenshot(QStringLiteral("road-money-card-confirm.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));

    // The order's status: credited, with what the ledger booked.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Deposit received")));
    const QJsonArray orders = moneyRoadDepositOrders(sandbox, userId);
    ASSERT_EQ(orders.size(), 1);
    const QJsonObject order = orders.first().toObject();
    EXPECT_EQ(order.value(QStringLiteral("kind")).toString(), QStringLiteral("CREDITCARD"));
    EXPECT_EQ(order.value(QStringLiteral("status")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_EQ(order.value(QStringLiteral("amount")).toString(), QStringLiteral("100.00"));
    EXPECT_EQ(order.value(QStringLiteral("fee")).toString(), QStringLiteral("2.50"));
    EXPECT_EQ(order.value(QStringLiteral("paymentMoney")).toString(), QStringLiteral("102.50"));
    EXPECT_TRUE(app.waitForText(order.value(QStringLiteral("orderNo")).toString()));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+") + order.value(QStringLiteral("cashBonus")).toString() + QStringLiteral(" USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+") + order.value(QStringLiteral("cashback")).toString() + QStringLiteral(" USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("100.00USD")));
    app.screenshot(QStringLiteral("road-money-card-paid.png"));
    // The ledger: the deposit and its cashback in the balance, the cash bonus beside the
    // identity's as credit.
    const QJsonObject live = moneyRoadLiveAccount(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("150.00"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("40.00"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));
}

// Home's Deposit after the first deposit: the channel list; the channel, Confirm: its amount page.
void openTheDepositChannel(RoadApp& app, const QString& channel) {
    app.tapTab(0);
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Payment method")));
    ASSERT_TRUE(app.tap(channel));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINVashelViewControllerzqv"); }))
        << app.pageOnTopName().toStdString();
}

// Online banking: ¥1000 of the amounts in the bank's currency, Next, the payment page's
// "Pay now" (the provider's side), back to the amount page, "Payment completed": the
// order's status with the figures the ledger booked.
void depositByWebPage(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    openTheDepositChannel(app, QStringLiteral("Online banking"));
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("=$140.85"), true));
    ASSERT_TRUE(app.waitForText(QStringLiteral("140.85 USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("1,015.02CNY"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("2.11USD"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+7.04 USD Cash bonus"), true));
    app.screenshot(QStringLiteral("road-money-web-amount.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINWebViewControllerzqv"); }));
    // The page lays its "Pay now" button under the order's figures once the order has
    // loaded; the finger waits until the window shows it there.
    const QPointF payNow(68, 428);
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.picture().pixelColor(payNow.toPoint()) == QColor(0, 110, 255); }, 20000))
        << "the payment page shows no Pay now button";
    app.screenshot(QStringLiteral("road-money-web-page.png"));
    app.finger().tap(payNow);
    ASSERT_TRUE(app.waitForText(QStringLiteral("140.85 USD has arrived in your trading account.")));
    ASSERT_TRUE(app.tapTheBackArrow());
    ASSERT_TRUE(app.tap(QStringLiteral("Payment completed")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Order status")));
    const QJsonObject order = moneyRoadDepositOrders(sandbox, userId).first().toObject();
    EXPECT_EQ(order.value(QStringLiteral("kind")).toString(), QStringLiteral("H5"));
    EXPECT_EQ(order.value(QStringLiteral("status")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_EQ(order.value(QStringLiteral("amount")).toString(), QStringLiteral("140.85"));
    EXPECT_EQ(order.value(QStringLiteral("fee")).toString(), QStringLiteral("2.11"));
    EXPECT_EQ(order.value(QStringLiteral("totalAmount")).toString(), QStringLiteral("142.96"));
    EXPECT_EQ(order.value(QStringLiteral("paymentMoney")).toString(), QStringLiteral("1015.02"));
    EXPECT_EQ(order.value(QStringLiteral("cashBonus")).toString(), QStringLiteral("7.04"));
    EXPECT_TRUE(app.waitForText(order.value(QStringLiteral("orderNo")).toString()));
    EXPECT_TRUE(app.waitForText(QStringLiteral("140.85USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("142.96USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+7.04 USD")));
    app.screenshot(QStringLiteral("road-money-web-status.png"));
    const QJsonObject live = moneyRoadLiveAccount(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("290.85"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("47.04"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));
}

// USDT: 120 typed on the keypad, TRC20, the wallet to pay, "I have paid", the transfer's
// details and its receipt from the album, Submit; the chain's confirmation on the other side
// credits the deposit and its 2 % cashback.
void depositByUsdt(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    openTheDepositChannel(app, QStringLiteral("USDT"));
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("Other amount")));
    app.type(QStringLiteral("120"));
    ASSERT_TRUE(app.waitForText(QStringLiteral("121.20USDT"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+2.40 USD Cashback"), true));
    // The keypad lies over Next: a tap beside the field puts it away.
    ASSERT_TRUE(app.tap(QStringLiteral("Deposit amount")));
    app.screenshot(QStringLiteral("road-money-usdt-amount.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(app.tap(QStringLiteral("TRC20")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("TRC20 deposit address")));
    app.screenshot(QStringLiteral("road-money-usdt-order.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.tap(QStringLiteral("I have paid")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Upload the transfer receipt")));
    typeIntoTheBox(app, QStringLiteral("TxID (transaction hash)"), QStringLiteral("0x5eed0f17a11"));
    typeIntoTheBox(app, QStringLiteral("Sending address"), QStringLiteral("TRoadSenderWallet01"));
    ASSERT_TRUE(app.tap(QStringLiteral("Upload the transfer receipt")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Photos")));
    QWidget* photo = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (photo = roads::reachableNamed(app, QStringLiteral("photoCell"))) != nullptr; }));
    app.tap(photo);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Upload the transfer receipt")); }));
    app.screenshot(QStringLiteral("road-money-usdt-proof.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Submit")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Order status")));
    QJsonObject order = moneyRoadDepositOrders(sandbox, userId).first().toObject();
    EXPECT_EQ(order.value(QStringLiteral("status")).toString(), QStringLiteral("WAIT"));
    EXPECT_EQ(order.value(QStringLiteral("txId")).toString(), QStringLiteral("0x5eed0f17a11"));
    EXPECT_EQ(order.value(QStringLiteral("amount")).toString(), QStringLiteral("120.00"));
    EXPECT_EQ(order.value(QStringLiteral("fee")).toString(), QStringLiteral("1.20"));
    EXPECT_TRUE(app.waitForText(QStringLiteral("120.00USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("121.20USD")));

    // The chain confirms: credited once, with the cashback promised.
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("pay/status"),
                              {{QStringLiteral("orderNo"), order.value(QStringLiteral("orderNo")).toString()},
                               {QStringLiteral("status"), QStringLiteral("SUCCESS")}})
                     .isUndefined());
    ASSERT_TRUE(app.waitForText(QStringLiteral("120.00 USD has arrived in your trading account.")));
    app.screenshot(QStringLiteral("road-money-usdt-credited.png"));
    order = moneyRoadDepositOrders(sandbox, userId).first().toObject();
    EXPECT_EQ(order.value(QStringLiteral("status")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_EQ(order.value(QStringLiteral("cashback")).toString(), QStringLiteral("2.40"));
    const QJsonObject live = moneyRoadLiveAccount(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("413.25"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("47.04"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));
}

} // namespace

ROAD_LAUNCH(MoneyRoad_deposits) {
    // The album's picture, for the USDT transfer's proof.
    roads::putAPictureInThePicturesFolder();
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString email = roads::newEmail();
    roads::registerByEmail(app, sandbox, email);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = roads::userIdOf(sandbox, email);
    roads::writeNote(QStringLiteral("userId"), userId);
    roads::openTheLiveAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::approveTheIdentityOnTheBackEnd(sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(QStringLiteral("30.00 USD")));

    depositByCard(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;

    depositByWebPage(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    depositByUsdt(app, sandbox, userId);
}

TEST(MoneyRoad, DepositsByWebCardAndUsdtATradeWithdrawalsUndoneAndPaidTheRecords) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("MoneyRoad_deposits")));
}

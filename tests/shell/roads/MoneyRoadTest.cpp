// The money road of a new user with an approved live account (the user of the live-account
// road after its first launch), in the running app as a user drives it: the first deposit by
// card, then deposits by the web payment page and by USDT, each paid on the other side (the
// payment provider, the chain) and credited once; a trade on the live account; a withdrawal
// to a new beneficiary, undone; another withdrawal, approved and paid out; the funding
// records listing them. Every figure the user sees is checked against the ledger.

#include "platform/ui/testing/WidgetFinder.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/IdentityRoadSteps.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QWidget>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;
using roads::typeIntoTheBox;

namespace {

// The row that opens a picker, its placeholder (or its choice) before the arrow.
void tapThePicker(RoadApp& app, const QString& text) {
    QWidget* found = nullptr;
    RoadApp::waitFor([&] {
        for (QWidget* candidate : platform::WidgetFinder(app.window()).findAll(platform::WidgetFinder::Role::Any, QStringLiteral("▾"),
                                                                                platform::WidgetFinder::Match::Contains))
            if (platform::WidgetFinder::textOf(candidate).simplified().startsWith(text) && app.tappable(candidate))
                found = candidate;
        return found != nullptr;
    }, 5000);
    ASSERT_TRUE(found) << "no picker shows " << text.toStdString() << ": " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.tap(found);
}

// The EPAY beneficiary form of a user in the United Kingdom: the document's dates, the
// names, the bank's SWIFT code, IBAN and name, the address, the date of birth, the gender
// and the code sent to the account's phone; Submit.
void fillTheBeneficiary(RoadApp& app, const RoadSandbox& sandbox) {
    ASSERT_TRUE(app.waitForText(QStringLiteral("Beneficiary details")));
    app.screenshot(QStringLiteral("road-money-beneficiary.png"));
    tapThePicker(app, QStringLiteral("Document issue date"));
    roads::turnTheYearWheel(app, 100);
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    tapThePicker(app, QStringLiteral("Document expiry date"));
    roads::turnTheYearWheel(app, -100);
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    // The names lie under the document's rows.
    app.drag(app.shown(QStringLiteral("Document number")), 0, -300);
    ASSERT_TRUE(app.typeInto(QStringLiteral("First name"), QStringLiteral("Ada")));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Last name"), QStringLiteral("Road")));
    app.drag(app.shown(QStringLiteral("First name")), 0, -280);
    ASSERT_TRUE(app.typeInto(QStringLiteral("SWIFT Code"), QStringLiteral("BARCGB22")));
    ASSERT_TRUE(app.typeInto(QStringLiteral("IBAN"), QStringLiteral("GB33BUKB20201555555555")));
    tapThePicker(app, QStringLiteral("Bank"));
    ASSERT_TRUE(app.tap(QStringLiteral("Barclays")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Beneficiary details")));
    app.drag(app.shown(QStringLiteral("IBAN")), 0, -500);
    ASSERT_TRUE(app.typeInto(QStringLiteral("City"), QStringLiteral("London")));
    // The address lies under the city's tip.
    app.drag(app.shown(QStringLiteral("City")), 0, -200);
    ASSERT_TRUE(app.typeInto(QStringLiteral("Address"), QStringLiteral("1 Road Street")));
    // The date of birth, the gender and the code lie under the address, above the section's end.
    app.drag(app.shown(QStringLiteral("Address")), 0, -400);
    // The picker opens at the date of birth the identity gives: confirmed as it stands.
    tapThePicker(app, QStringLiteral("Date of birth"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.tap(QStringLiteral("Female")));
    // The phone's binding code went out within the minute before; the back end forgets it
    // (and the minute between codes), as the minute a user would wait.
    ASSERT_FALSE(sandbox.control("DELETE", QStringLiteral("user/code"), {{QStringLiteral("dest"), QStringLiteral("44-7700900456")}})
                     .isUndefined());
    ASSERT_TRUE(app.tap(QStringLiteral("Send code")));
    QString code;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        code = sandbox.lastCode(roads::kRoadPhone);
        return !code.isEmpty();
    }));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Verification code"), code));
    QWidget* submit = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (submit = roads::reachableNamed(app, QStringLiteral("submitButton"))) != nullptr; }));
    app.tap(submit);
}

// Me's Withdraw of 100 USD by bank transfer, a new beneficiary through its form.
void withdraw100(RoadApp& app, const RoadSandbox& sandbox, bool newBeneficiary) {
    roads::withdraw100ByBankTransfer(app, QStringLiteral("road-money"),
                                     newBeneficiary ? std::function<void()>([&] { fillTheBeneficiary(app, sandbox); })
                                                    : std::function<void()>());
}

// The user's withdrawals on the back end, newest first.
QJsonArray moneyRoadWithdrawals(const RoadSandbox& sandbox, const QString& userId) {
    return sandbox.control("GET", QStringLiteral("withdraw/orders?userId=") + userId).toArray();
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
    // Submit with nothing typed: every field is marked with its red line, nothing is sent.
    ASSERT_TRUE(app.tap(QStringLiteral("Submit")));
    RoadApp::settle();
    int marked = 0;
    for (auto* field : app.window()->findChildren<OVRINTextFieldAnimationViewzqv*>())
        marked += platform::WidgetFinder::isShown(field) && field->bottomLineView()->height() > 0
                  && field->bottomLineView()->backgroundColor() == QColor(Qt::red);
    EXPECT_EQ(marked, 6);
    EXPECT_FALSE(app.showsText(QStringLiteral("Confirm your card deposit")));
    app.screenshot(QStringLiteral("road-money-card-empty.png"));
    ASSERT_NO_FATAL_FAILURE(roads::payTheFirst100ByANewCard(app, QStringLiteral("road-money")));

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
    // The ledger: the deposit and its cashback in the balance, the cash bonus as credit beside
    // the live account's opening bonus (20) and the identity's (30).
    const QJsonObject live = roads::liveAccountOn(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("150.00"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("60.00"));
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
    // The channel takes orders at its hours only: the road runs at any hour, the bank's
    // hours are the whole day here.
    sandbox.control("POST", QStringLiteral("pay/channel"),
                    {{QStringLiteral("id"), 2}, {QStringLiteral("showPeriod"), QStringLiteral("00:00-24:00 (GMT+8)")}});
    openTheDepositChannel(app, QStringLiteral("Online banking"));
    if (::testing::Test::HasFatalFailure())
        return;
    // Next before an amount: said under the amount, nothing opens.
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Enter the amount to deposit")));
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINVashelViewControllerzqv"));
    // The tile: what it deposits, over what that costs in yuan (the amount paid below).
    ASSERT_TRUE(app.tap(QStringLiteral("$140.85"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("=¥1,015.02"), true));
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
    // Paid: the provider's page keeps no Pay now under the figures.
    EXPECT_TRUE(RoadApp::waitFor([&] { return app.picture().pixelColor(payNow.toPoint()) != QColor(0, 110, 255); }, 10000))
        << "the paid page still shows Pay now";
    app.screenshot(QStringLiteral("road-money-web-paid.png"));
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
    const QJsonObject live = roads::liveAccountOn(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("290.85"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("67.04"));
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
    EXPECT_TRUE(app.waitForText(QStringLiteral("Usually within 2 hours")));

    // The back office takes it into processing: the page follows, on its way, not failed.
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("pay/status"),
                              {{QStringLiteral("orderNo"), order.value(QStringLiteral("orderNo")).toString()},
                               {QStringLiteral("status"), QStringLiteral("PROCESSING")}})
                     .isUndefined());
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return moneyRoadDepositOrders(sandbox, userId).first().toObject().value(QStringLiteral("status")).toString()
               == QLatin1String("PROCESSING");
    }));
    RoadApp::settle();
    testing_support::spinFor(3000);
    EXPECT_TRUE(app.showsText(QStringLiteral("Processing")));
    EXPECT_FALSE(app.showsText(QStringLiteral("Deposit failed")));
    app.screenshot(QStringLiteral("road-money-usdt-processing.png"));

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
    const QJsonObject live = roads::liveAccountOn(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("413.25"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("67.04"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));
}

// EURUSD from the watch list, bought at the ask on the live account and closed from the
// Trade tab at the bid: the ledger's balance moves by the result the History shows.
void tradeOnce(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    const QString before = capitalOf(roads::liveAccountOn(sandbox, userId), "balance");
    app.tapTab(1);
    ASSERT_TRUE(app.tap(QStringLiteral("EURUSD")));
    // The first symbol page of an installation points out its chart switch first.
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08512")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Margin required")));
    EXPECT_FALSE(app.showsText(QStringLiteral("DEMO")));
    app.screenshot(QStringLiteral("road-money-order.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Buy 1.08512")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Position opened")));
    // Back takes the symbol page once the order sheet has gone from over it.
    ASSERT_TRUE(RoadApp::waitFor(
        [&] { return app.pageOnTopName() == QLatin1String("OVRINQuotationDetailPagerControllerzqv"); }));
    app.goBack();
    app.tapTab(2);
    // A live order's size starts at 0.01 lots.
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.01 Lots")));
    ASSERT_TRUE(app.tap(QStringLiteral("Close positions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Close position")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("No data yet")));
    ASSERT_TRUE(app.tap(QStringLiteral("History")));
    // The deal's result, commission included, is what the ledger took.
    const QString after = capitalOf(roads::liveAccountOn(sandbox, userId), "balance");
    const QString result = QString::number(after.toDouble() - before.toDouble(), 'f', 2);
    EXPECT_EQ(result, QStringLiteral("-0.19"));
    ASSERT_TRUE(app.waitForText(QStringLiteral("EURUSD 0.01 Lots")));
    EXPECT_TRUE(app.waitForText(result + QStringLiteral(" USD")));
    app.screenshot(QStringLiteral("road-money-history.png"));
}

} // namespace

ROAD_LAUNCH(MoneyRoad_deposits) {
    // The album's picture, for the USDT transfer's proof.
    roads::putAPictureInThePicturesFolder();
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisement(app);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = roads::readNote(QStringLiteral("userId"));
    // The live account holds its cash bonuses (opening and identity) and nothing else yet.
    ASSERT_EQ(capitalOf(roads::liveAccountOn(sandbox, userId), "balance"), QStringLiteral("0.00"));
    ASSERT_EQ(capitalOf(roads::liveAccountOn(sandbox, userId), "cashBonusBalance"), QStringLiteral("50.00"));
    depositByCard(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;

    depositByWebPage(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    depositByUsdt(app, sandbox, userId);
}

// The next launch: a trade on the live account, then the withdrawals and the records.
ROAD_LAUNCH(MoneyRoad_tradeAndWithdrawals) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::holdEurUsdAt(sandbox, QStringLiteral("1.08500"));
    const QString userId = roads::readNote(QStringLiteral("userId"));
    roads::skipTheLaunchAdvertisement(app);
    if (::testing::Test::HasFatalFailure())
        return;
    tradeOnce(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    // A withdrawal to a new beneficiary, undone.
    const QString balance = capitalOf(roads::liveAccountOn(sandbox, userId), "balance");
    withdraw100(app, sandbox, true);
    if (::testing::Test::HasFatalFailure())
        return;
    // Held: the amount out of the balance, a tenth off the cash bonus, 95 to be paid out.
    QJsonObject held = moneyRoadWithdrawals(sandbox, userId).first().toObject();
    EXPECT_EQ(held.value(QStringLiteral("status")).toString(), QStringLiteral("WAIT"));
    EXPECT_EQ(held.value(QStringLiteral("withdrawMoney")).toString(), QStringLiteral("100.00"));
    EXPECT_EQ(held.value(QStringLiteral("receiveMoney")).toString(), QStringLiteral("95.00"));
    EXPECT_EQ(held.value(QStringLiteral("lossCashBonus")).toString(), QStringLiteral("10.00"));
    EXPECT_TRUE(app.waitForText(held.value(QStringLiteral("withdrawNo")).toString()));
    EXPECT_TRUE(app.waitForText(QStringLiteral("95.00USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("-10.00 USD")));
    QJsonObject live = roads::liveAccountOn(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("313.06"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("57.04"));
    ASSERT_TRUE(app.tap(QStringLiteral("Undo")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Undo this withdrawal? The amount goes back to your account.")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    // Undone: nothing received, the money and the bonus back.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Cancelled")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("0.00USD")));
    EXPECT_FALSE(app.showsText(QStringLiteral("Undo")));
    app.screenshot(QStringLiteral("road-money-undone.png"));
    live = roads::liveAccountOn(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), balance);
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("67.04"));
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));

    // Another withdrawal to the beneficiary on file, approved and paid out.
    withdraw100(app, sandbox, false);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString paidNo = moneyRoadWithdrawals(sandbox, userId).first().toObject().value(QStringLiteral("withdrawNo")).toString();
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("withdraw/review"),
                              {{QStringLiteral("withdrawNo"), paidNo}, {QStringLiteral("status"), QStringLiteral("SUCCESS")}})
                     .isUndefined());
    ASSERT_TRUE(app.tap(QStringLiteral("Back to platform")));
    live = roads::liveAccountOn(sandbox, userId);
    EXPECT_EQ(capitalOf(live, "balance"), QStringLiteral("313.06"));
    EXPECT_EQ(capitalOf(live, "cashBonusBalance"), QStringLiteral("57.04"));

    // The funding records.
    app.tapTab(4);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Instruments")));
    app.drag(app.shown(QStringLiteral("Instruments")), 0, -400);
    ASSERT_TRUE(app.tap(QStringLiteral("Funding records")));
    // The deposits, each with the amount credited and the cash bonus the ledger booked.
    for (const QJsonValue& entry : moneyRoadDepositOrders(sandbox, userId)) {
        const QJsonObject order = entry.toObject();
        ASSERT_TRUE(app.waitForText(order.value(QStringLiteral("orderNo")).toString()));
        EXPECT_TRUE(app.waitForText(order.value(QStringLiteral("amount")).toString() + QStringLiteral(" USD")));
    }
    EXPECT_TRUE(app.waitForText(QStringLiteral("+10.00 USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+7.04 USD")));
    app.screenshot(QStringLiteral("road-money-records.png"));
    // The withdrawals: the one undone and the one paid out.
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    const QJsonArray withdrawals = moneyRoadWithdrawals(sandbox, userId);
    ASSERT_EQ(withdrawals.size(), 2);
    for (const QJsonValue& entry : withdrawals)
        EXPECT_TRUE(app.waitForText(entry.toObject().value(QStringLiteral("withdrawNo")).toString()));
    EXPECT_EQ(withdrawals.at(0).toObject().value(QStringLiteral("status")).toString(), QStringLiteral("SUCCESS"));
    EXPECT_EQ(withdrawals.at(1).toObject().value(QStringLiteral("status")).toString(), QStringLiteral("CANCEL"));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Cancelled")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Paid out")));
    app.screenshot(QStringLiteral("road-money-withdraw-records.png"));
}

TEST(MoneyRoad, DepositsByWebCardAndUsdtATradeWithdrawalsUndoneAndPaidTheRecords) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    // The user of the live-account road: identity approved through the screens, a phone bound.
    ASSERT_TRUE(story.run(QStringLiteral("LiveAccountRoad_firstLaunch")));
    ASSERT_TRUE(story.run(QStringLiteral("MoneyRoad_deposits")));
    ASSERT_TRUE(story.run(QStringLiteral("MoneyRoad_tradeAndWithdrawals")));
}

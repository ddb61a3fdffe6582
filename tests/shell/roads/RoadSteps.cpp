#include "tests/shell/roads/RoadSteps.h"

#include "tests/shell/roads/ChatRoadSteps.h"

#include "platform/ui/view/TextField.h"
#include "services/menu/OVRINBannerModelzqv.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace roads {

// The market stands still at a known price, so that what the screens show can be read.
void holdEurUsdAt(const RoadSandbox& sandbox, const QString& bid) {
    ASSERT_FALSE(sandbox.control("POST", "market/symbol", {{"code", "EURUSD"}, {"open", true}}).isUndefined());
    ASSERT_FALSE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", bid}}).isUndefined());
}

// Home's "Register": the e-mail tab, the address, the code the back end "sent", a password.
void registerByEmail(RoadApp& app, const RoadSandbox& sandbox, const QString& email) {
    ASSERT_TRUE(app.tap(QStringLiteral("Register")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Create your account")));
    ASSERT_TRUE(app.tap(QStringLiteral("Email")));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Email address"), email));
    ASSERT_TRUE(app.tap(QStringLiteral("Get code")));
    QString code;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        code = sandbox.lastCode(email);
        return !code.isEmpty();
    }));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Verification code"), code));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Set a password"), kTradingPassword));
    app.screenshot(QStringLiteral("road-trading-register.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Register")));
    // The registration page closes on Home, which greets the new demo funds.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Registered: open your demo account to practise with 100,000 USD")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINHomeViewControllerzqv"); }));
}

namespace {

void registerAndNote(RoadApp& app, const RoadSandbox& sandbox, QString* userId) {
    const QString email = newEmail();
    writeNote(QStringLiteral("email"), email);
    registerByEmail(app, sandbox, email);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString id = userIdOf(sandbox, email);
    ASSERT_FALSE(id.isEmpty()) << "the back end knows no user " << email.toStdString();
    writeNote(QStringLiteral("userId"), id);
    *userId = id;
}

} // namespace

QString registerANewUser(RoadApp& app, const RoadSandbox& sandbox) {
    QString userId;
    registerAndNote(app, sandbox, &userId);
    return userId;
}

// The Trade tab of a new user: "Open demo account", its sheet, "Go to trading".
void openTheDemoAccount(RoadApp& app) {
    app.tapTab(2);
    ASSERT_TRUE(app.tap(QStringLiteral("Open demo account")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Your demo account is ready. Practise with virtual funds, then trade for real.")));
    app.screenshot(QStringLiteral("road-trading-demo.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Go to trading")));
    // The Markets tab, with its first-visit guide over it.
    closeTheMarketsGuide(app);
}

void closeTheMarketsGuide(RoadApp& app) {
    ASSERT_TRUE(app.waitForText(QStringLiteral("New quote list styles")));
    QWidget* cross = app.pictureButtonBeside(QStringLiteral("New quote list styles"));
    ASSERT_TRUE(cross);
    app.tap(cross);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("New quote list styles")); }));
}

void openALiveAccount(RoadApp& app) {
    app.tapTab(2);
    ASSERT_TRUE(app.tap(QStringLiteral("Open live account")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Choose your leverage")));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Trading agreements")));
    ASSERT_TRUE(app.tap(QStringLiteral("Accept")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Your account is open!")));
    ASSERT_TRUE(app.tap(QStringLiteral("Claim and trade")));
    closeTheMarketsGuide(app);
}

// Me, Settings (below the lists), Sign out, and its Confirm: the signed-out Me page.
void signOut(RoadApp& app) {
    app.tapTab(4);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Instruments")));
    app.drag(app.shown(QStringLiteral("Instruments")), 0, -400);
    ASSERT_TRUE(app.tap(QStringLiteral("Settings")));
    ASSERT_TRUE(app.tap(QStringLiteral("Sign out")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Do you want to sign out?")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Sign in now")));
}

// "Sign in now", the e-mail tab, the address and the password.
void signIn(RoadApp& app, const QString& email) {
    ASSERT_TRUE(app.tap(QStringLiteral("Sign in now")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Welcome to Ovrin")));
    ASSERT_TRUE(app.tap(QStringLiteral("Email")));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Email address"), email));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Password"), kTradingPassword));
    app.screenshot(QStringLiteral("road-trading-sign-in.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Sign in")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("Welcome to Ovrin")); }));
}

void approveTheIdentity(const RoadSandbox& sandbox, const QString& userId) {
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("trade/identity"),
                              {{QStringLiteral("userId"), userId},
                               {QStringLiteral("status"), QStringLiteral("PENDING_REVIEW")},
                               {QStringLiteral("name"), QStringLiteral("Ada Road")},
                               {QStringLiteral("documentType"), QStringLiteral("PASSPORT")},
                               {QStringLiteral("documentNo"), QStringLiteral("RD") + userId}})
                     .isUndefined());
    const QJsonObject decided = sandbox
                                    .control("POST", QStringLiteral("identity/review"),
                                             {{QStringLiteral("userId"), userId},
                                              {QStringLiteral("result"), QStringLiteral("APPROVED")}})
                                    .toObject();
    ASSERT_EQ(decided.value(QStringLiteral("status")).toString(), QStringLiteral("APPROVED"));
}

void skipTheLaunchAdvertisement(RoadApp& app, const QString& skip) {
    ASSERT_TRUE(app.tap(skip));
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(skip); }));
}

void skipTheLaunchAdvertisementIfShown(RoadApp& app) {
    // The advertisement shows over the tab bar at once when its picture for the screen is
    // kept, else as soon as its cached picture has decoded, or not at all (no banner, or no
    // picture kept).
    auto picture = std::make_shared<std::optional<QImage>>();
    OVRINBannerModelzqv::loadCachedImage([picture](const QImage& image) { *picture = image; });
    ASSERT_TRUE(RoadApp::waitFor([&] { return picture->has_value(); }));
    RoadApp::settle();
    if (OVRINBannerModelzqv::ovrin_cachedLaunchModel() && !(*picture)->isNull())
        RoadApp::waitFor([&] { return app.showsText(QStringLiteral("Skip")); }, 2000);
    if (app.showsText(QStringLiteral("Skip")))
        skipTheLaunchAdvertisement(app);
}

QJsonObject liveAccountOn(const RoadSandbox& sandbox, const QString& userId) {
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            return entry.toObject();
    return {};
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

void payTheFirst100ByANewCard(RoadApp& app, const QString& shots) {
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
    app.screenshot(shots + QStringLiteral("-card.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Submit")));

    // The confirmation with the server's figures.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Confirm your card deposit")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("100.00 USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("2.50USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("102.50USD")));
    app.screenshot(shots + QStringLiteral("-card-confirm.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
}

void withdraw100ByBankTransfer(RoadApp& app, const QString& shots, const std::function<void()>& fillANewBeneficiary) {
    app.tapTab(4);
    ASSERT_TRUE(app.tap(QStringLiteral("Withdraw")));
    ASSERT_TRUE(app.tap(QStringLiteral("Bank transfer")));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Your cash bonus cannot be withdrawn")));
    ASSERT_TRUE(app.tap(QStringLiteral("Got it")));
    // The box names the channel's limits until it is typed into.
    typeIntoTheBox(app, QStringLiteral("Limit 10.00 USD-10,000.00 USD"), QStringLiteral("100"));
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("Each withdrawal from 10 to 10000 USD")));
    // 2 % of 100 and the fixed 1.00 come to 3.00: the channel's minimum is charged, and named.
    EXPECT_TRUE(app.waitForText(QStringLiteral("Fee 2% + 1.00, min. 5.00($)")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("5.00 USD (min.)")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Amount received($)")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("95.00 USD")));
    app.screenshot(shots + QStringLiteral("-withdraw-amount.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("This withdrawal removes 10 USD of cash bonus")));
    ASSERT_TRUE(app.tap(QStringLiteral("Continue")));
    if (fillANewBeneficiary) {
        fillANewBeneficiary();
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The beneficiary on file, as the back end holds it, to be confirmed.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Beneficiary information")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("GB33BUKB20201555555555")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Barclays")));
    app.screenshot(shots + QStringLiteral("-beneficiary-summary.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    // The server's preview: the amount, the fee, what is received, the bonus lost.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Confirm the withdrawal")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("100.00 USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("5.00USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("95.00 USD")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("-10.00 USD")));
    app.screenshot(shots + QStringLiteral("-withdraw-confirm.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Order status")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Withdrawal submitted")));
    app.screenshot(shots + QStringLiteral("-withdraw-status.png"));
}

} // namespace roads

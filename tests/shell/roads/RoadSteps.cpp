#include "tests/shell/roads/RoadSteps.h"

#include "tests/shell/roads/ChatRoadSteps.h"

#include "services/menu/OVRINBannerModelzqv.h"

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

} // namespace roads

// The road of a new user to a live account, in the running app as a user drives it:
// registration with an e-mail address, "Open live account" on the Trade tab's signed-out
// page, the leverage step with every leverage the back end offers in sight, 1:50 chosen
// instead of the preselected one, the agreements accepted; the back end holds a live
// account with that leverage, under review. "Open live account" again leads to the
// identity check: a phone bound on the way, the form filled in with the album's pictures,
// the data checked and sent. The reviewer rejects it; the user reads the reason in the
// system messages, whose link reopens the form with the answers sent; a corrected number
// is sent again. While the user stays on the Trade tab the reviewer approves, and the tab
// turns to the account's page by itself, with the identity's cash bonus credited once beside
// the one the account opened with. The
// app is then started again (a new process on the same data folder and keyring): the Trade
// tab still shows the live account.

#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/IdentityRoadSteps.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "trade/screens/opening/OVRINOpenAccountFlowLeverageViewzqv.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace {

const QString kLiveRoadOpenLive = QStringLiteral("Open live account");
const QString kLiveRoadEquity = QStringLiteral("Total equity");
// The Trade tab's signed-out style page says so under its picture.
const QString kLiveRoadSignedOutPage = QStringLiteral("Trade CFDs on forex, metals, indices, stocks and crypto");
// The broker's cash bonuses (USD, booked as the live account's credit): on opening the live
// account, on the identity's approval.
constexpr double kLiveRoadOpeningBonus = 20.0;
constexpr double kLiveRoadIdentityBonus = 30.0;

// The user's live account as the back end holds it; empty when it has none.
QJsonObject liveRoadLiveAccount(const RoadSandbox& sandbox, const QString& userId) {
    QJsonObject live;
    int count = 0;
    for (const QJsonValue& entry : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray()) {
        if (entry.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE")) {
            live = entry.toObject();
            ++count;
        }
    }
    EXPECT_LE(count, 1) << "one live account per user";
    return live;
}

QString liveRoadLeverageOf(const QJsonObject& account) {
    return account.value(QStringLiteral("leverage")).toVariant().toString();
}

double liveRoadCapitalOf(const QJsonObject& account, const char* field) {
    return account.value(QStringLiteral("capital")).toObject().value(QLatin1String(field)).toString().toDouble();
}

// The leverage cell that shows the text, as the finger reaches it.
OVRINOpenAccountFlowLeverageCellzqv* liveRoadCell(RoadApp& app, const QString& text) {
    for (QWidget* up = app.shown(text); up; up = up->parentWidget()) {
        if (auto* cell = qobject_cast<OVRINOpenAccountFlowLeverageCellzqv*>(up))
            return cell;
    }
    return nullptr;
}

// The Trade tab's signed-out page ("Open live account"), the leverage step with every
// leverage of the back end in sight, 1:50 chosen, the agreements accepted: the account is open.
void openTheLiveAccountAt50(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(kLiveRoadSignedOutPage));
    ASSERT_TRUE(app.waitForText(kLiveRoadOpenLive));
    EXPECT_FALSE(app.showsText(kLiveRoadEquity));
    app.screenshot(QStringLiteral("road-live-signed-out-page.png"));
    ASSERT_TRUE(app.tap(kLiveRoadOpenLive));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Choose your leverage")));

    // What the back end offers a new account, and the one it preselects.
    const QJsonArray offered = sandbox.apiAs(userId, QStringLiteral("/trade/account/leverageList")).toArray();
    QStringList options;
    QString preselected;
    for (const QJsonValue& option : offered) {
        const QString text = QStringLiteral("1:") + option.toObject().value(QStringLiteral("proportion")).toString();
        options.append(text);
        if (option.toObject().value(QStringLiteral("current")).toBool())
            preselected = text;
    }
    ASSERT_EQ(options, (QStringList{"1:10", "1:20", "1:50", "1:100"}));
    ASSERT_EQ(preselected, QStringLiteral("1:100"));
    // Every option in sight (a finger reaches each), the preselected one marked.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QString& option : options)
            if (!liveRoadCell(app, option))
                return false;
        return true;
    })) << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    for (const QString& option : options)
        EXPECT_EQ(liveRoadCell(app, option)->selectFlag(), option == preselected) << option.toStdString();

    app.tap(liveRoadCell(app, QStringLiteral("1:50")));
    for (const QString& option : options) {
        ASSERT_TRUE(liveRoadCell(app, option)) << option.toStdString();
        EXPECT_EQ(liveRoadCell(app, option)->selectFlag(), option == QLatin1String("1:50")) << option.toStdString();
    }
    app.screenshot(QStringLiteral("road-live-leverage.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Next")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Trading agreements")));
    app.screenshot(QStringLiteral("road-live-agreements.png"));
    EXPECT_TRUE(liveRoadLiveAccount(sandbox, userId).isEmpty()) << "nothing opens before the agreements are accepted";
    ASSERT_TRUE(app.tap(QStringLiteral("Accept")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Your account is open!")));
    // The alert names the opening cash bonus the back end booked.
    EXPECT_TRUE(app.waitForText(QStringLiteral("$%1 Cash bonus").arg(kLiveRoadOpeningBonus), true))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-live-opened.png"));

    // The back end holds the live account with the chosen leverage, under review, its
    // opening cash bonus as its credit and no money of the user's yet.
    const QJsonObject live = liveRoadLiveAccount(sandbox, userId);
    ASSERT_FALSE(live.isEmpty());
    EXPECT_EQ(liveRoadLeverageOf(live), QStringLiteral("50"));
    EXPECT_TRUE(live.value(QStringLiteral("underReview")).toBool());
    EXPECT_EQ(liveRoadCapitalOf(live, "balance"), 0.0) << QJsonDocument(live).toJson().toStdString();
    EXPECT_EQ(liveRoadCapitalOf(live, "cashBonusBalance"), kLiveRoadOpeningBonus);
    EXPECT_EQ(liveRoadCapitalOf(live, "equity"), kLiveRoadOpeningBonus);
}

// The success alert's "Claim and trade" leads to the Markets tab (its first-visit guide
// closed); back on the Trade tab the account in review still shows the signed-out style page.
void backOnTheTradeTabInReview(RoadApp& app) {
    ASSERT_TRUE(app.tap(QStringLiteral("Claim and trade")));
    roads::closeTheMarketsGuide(app);
    if (::testing::Test::HasFatalFailure())
        return;
    app.tapTab(2);
    // The opening flow leaves the Trade tab's stack shortly after the alert has gone.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        return app.pageOnTopName() != QLatin1String("OVRINOpenAccountFlowViewControllerzqv");
    })) << app.pageOnTopName().toStdString();
    ASSERT_TRUE(app.waitForText(kLiveRoadSignedOutPage));
    ASSERT_TRUE(app.waitForText(kLiveRoadOpenLive));
    EXPECT_FALSE(app.showsText(kLiveRoadEquity));
    app.screenshot(QStringLiteral("road-live-in-review.png"));
}

// "Open live account" on the Trade tab of an account in review: the identity check, the
// phone bound first (the user registered with an e-mail address), the form sent.
void sendTheIdentity(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    ASSERT_TRUE(app.tap(kLiveRoadOpenLive));
    roads::bindThePhone(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    // Back from the form, its bonus given up: the Trade tab, not the binding form just used.
    ASSERT_TRUE(app.waitForText(QStringLiteral("Verify your identity")));
    ASSERT_TRUE(app.tapTheBackArrow());
    ASSERT_TRUE(app.tap(QStringLiteral("Give up")));
    ASSERT_TRUE(app.waitForText(kLiveRoadSignedOutPage));
    EXPECT_FALSE(app.showsText(QStringLiteral("Bind your phone number")));
    app.screenshot(QStringLiteral("road-live-back-from-identity.png"));
    // The phone is bound: "Open live account" leads to the form at once.
    ASSERT_TRUE(app.tap(kLiveRoadOpenLive));
    roads::fillAndSubmitTheIdentityForm(app, QStringLiteral("RD100200"));
    if (::testing::Test::HasFatalFailure())
        return;
    const QJsonObject held = roads::identitySubmissionOf(sandbox, userId);
    EXPECT_EQ(held.value(QStringLiteral("status")).toString(), QStringLiteral("PENDING_REVIEW"));
    const QJsonObject submission = held.value(QStringLiteral("submission")).toObject();
    EXPECT_EQ(submission.value(QStringLiteral("name")).toString(), roads::kRoadName);
    EXPECT_EQ(submission.value(QStringLiteral("documentType")).toString(), QStringLiteral("PASSPORT"));
    EXPECT_EQ(submission.value(QStringLiteral("documentNo")).toString(), QStringLiteral("RD100200"));
    EXPECT_FALSE(submission.value(QStringLiteral("photos")).toArray().isEmpty());
    EXPECT_TRUE(liveRoadLiveAccount(sandbox, userId).value(QStringLiteral("underReview")).toBool());
}

// The rejection told in the system messages: Home's message button, the Messages page's
// system row, the message with the reason; its link reopens the form.
void readTheRejection(RoadApp& app, const QString& reason) {
    roads::openTheMessagesPage(app);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("System messages")));
    ASSERT_TRUE(app.waitForText(reason, true));
    app.screenshot(QStringLiteral("road-identity-rejected.png"));
    ASSERT_TRUE(app.tap(reason, true));
}

// The Trade tab shows the live account's page, not the signed-out one: the equity the back
// end holds for the live account (its cash bonuses).
void tradeTabShowsTheLiveAccount(RoadApp& app, const RoadSandbox& sandbox, const QString& userId) {
    ASSERT_TRUE(app.waitForText(kLiveRoadEquity));
    const QJsonObject live = liveRoadLiveAccount(sandbox, userId);
    const double equity = live.value(QStringLiteral("capital")).toObject().value(QStringLiteral("equity")).toString().toDouble();
    EXPECT_GT(equity, 0.0);
    EXPECT_TRUE(app.waitForText(QString::number(equity, 'f', 2) + QStringLiteral(" USD")));
    EXPECT_FALSE(app.showsText(kLiveRoadSignedOutPage));
    EXPECT_FALSE(app.showsText(kLiveRoadOpenLive));
    EXPECT_FALSE(app.showsText(QStringLiteral("DEMO")));
}

} // namespace

ROAD_LAUNCH(LiveAccountRoad_firstLaunch) {
    // The album's picture, for the document photos.
    roads::putAPictureInThePicturesFolder();
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    openTheLiveAccountAt50(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    backOnTheTradeTabInReview(app);
    if (::testing::Test::HasFatalFailure())
        return;

    sendTheIdentity(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;

    // Rejected: the user reads why, and the message leads back to the form.
    const QString reason = QStringLiteral("The document number does not match the photo");
    roads::reviewTheIdentity(sandbox, userId, QStringLiteral("REJECTED"), reason);
    if (::testing::Test::HasFatalFailure())
        return;
    // The Trade tab tells the verdict with its reason.
    app.tapTab(2);
    EXPECT_TRUE(app.waitForText(QStringLiteral("Identity check not passed\n") + reason));
    app.screenshot(QStringLiteral("road-live-rejected-trade-tab.png"));
    readTheRejection(app, reason);
    if (::testing::Test::HasFatalFailure())
        return;
    // The form opened again says why at its top.
    EXPECT_TRUE(app.waitForText(QStringLiteral("Identity check not passed: ") + reason));
    app.screenshot(QStringLiteral("road-live-rejected-form.png"));
    roads::correctAndResubmitTheIdentityForm(app, QStringLiteral("RD100201"));
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(roads::identitySubmissionOf(sandbox, userId)
                  .value(QStringLiteral("submission"))
                  .toObject()
                  .value(QStringLiteral("documentNo"))
                  .toString(),
              QStringLiteral("RD100201"));

    // The approval reaches the Trade tab with no tap.
    app.tapTab(2);
    ASSERT_TRUE(app.waitForText(kLiveRoadSignedOutPage));
    roads::reviewTheIdentity(sandbox, userId, QStringLiteral("APPROVED"));
    if (::testing::Test::HasFatalFailure())
        return;
    tradeTabShowsTheLiveAccount(app, sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(app.pageOnTopName(), QStringLiteral("OVRINTradeViewControllerzqv"));
    app.screenshot(QStringLiteral("road-live-approved.png"));
    const QJsonObject live = liveRoadLiveAccount(sandbox, userId);
    EXPECT_FALSE(live.value(QStringLiteral("underReview")).toBool());
    EXPECT_EQ(liveRoadLeverageOf(live), QStringLiteral("50"));
    // The identity's cash bonus is paid once: the live account's credit beside the opening
    // bonus, nothing in the bonus centre besides; the bonus centre holds only the reward of
    // the phone's bind, the figure the binding page offered.
    EXPECT_EQ(liveRoadCapitalOf(live, "balance"), 0.0) << QJsonDocument(live).toJson().toStdString();
    EXPECT_EQ(liveRoadCapitalOf(live, "cashBonusBalance"), kLiveRoadOpeningBonus + kLiveRoadIdentityBonus);
    EXPECT_EQ(liveRoadCapitalOf(live, "equity"), kLiveRoadOpeningBonus + kLiveRoadIdentityBonus)
        << QJsonDocument(live).toJson().toStdString();
    EXPECT_TRUE(app.waitForText(QStringLiteral("50.00 USD")));
    const QString bindOffer = sandbox.apiAs(userId, QStringLiteral("/activity/welcome/bonusInfo"))
                                  .toObject()
                                  .value(QStringLiteral("bindMobileOrEmailBonus"))
                                  .toString();
    ASSERT_GT(bindOffer.toDouble(), 0.0);
    EXPECT_EQ(sandbox.apiAs(userId, QStringLiteral("/activity/bonus/bonusInfo")).toObject().value(QStringLiteral("bonus")).toString(),
              QString::number(bindOffer.toDouble(), 'f', 2));
}

// The relaunch: signed in as before, the Trade tab on the live account.
ROAD_LAUNCH(LiveAccountRoad_relaunch) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisement(app);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = roads::readNote(QStringLiteral("userId"));
    app.tapTab(2);
    tradeTabShowsTheLiveAccount(app, sandbox, userId);
    app.screenshot(QStringLiteral("road-live-relaunched.png"));
    const QJsonObject live = liveRoadLiveAccount(sandbox, userId);
    EXPECT_FALSE(live.value(QStringLiteral("underReview")).toBool());
    EXPECT_EQ(liveRoadLeverageOf(live), QStringLiteral("50"));
}

TEST(LiveAccountRoad, OpenLiveAtChosenLeverageIdentityRejectedResubmittedApprovedTheTradeTabFollowsRelaunch) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("LiveAccountRoad_firstLaunch")));
    ASSERT_TRUE(story.run(QStringLiteral("LiveAccountRoad_relaunch")));
}

// A price alert from end to end in the running app: the user keeps an alert on the back
// end, the market moves past its level, the back end pushes it over the push channel the
// signed-in app listens on, the banner shows without opening anything, and a tap on it
// shows the alert's sheet, whose button opens the symbol's page.

#include "app/services/router/OVRINRouterzqv.h"
#include "app/shell/OVRINPushChannel.h"
#include "app/shell/OVRINRootViewControllerzqv.h"
#include "app/shell/ShellAppDelegate.h"
#include "market/screens/alerts/OVRINQuotationWarningAlertzqv.h"
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"
#include "platform/core/AppState.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/PushMessagingService.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/NotificationBanner.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

using testing_support::spinUntil;

namespace {

// Stands for the symbol detail page: keeps the code it was opened with.
class AlarmPushDetailPage : public platform::ViewController {
    Q_OBJECT
public:
    // Declared as a route parameter below, so the router fills it when it opens the page; the
    // tests compare it with "EURUSD" to see which symbol the tap led to.
    QString symbolCode;
    OVRIN_ROUTE_PARAMETERS(AlarmPushDetailPage, OVRIN_FIELD(symbolCode))
};

// Each test gets its own sandbox and delegate, but the user manager, the notifier, the app state
// and the animation switch are shared by the whole process, so SetUp() and TearDown() put them
// back by hand.
class AlarmPushTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(sandbox.start()) << sandbox.errorOutput().toStdString();
        // Comes before the launch, whose first requests must already go to the sandbox.
        sandbox.useForDeployment();
        LocalNotifier::shared().clear();
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
        ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
        ASSERT_TRUE(spinUntil([&] { return rootOf() != nullptr; }));
        OVRINRouterzqv::registerClass<AlarmPushDetailPage>(QStringLiteral("OVRINQuotationDetailPagerControllerzqv"));
    }
    void TearDown() override {
        // The session lives in a singleton and would carry over into the next test; a test that
        // has already signed out skips this.
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINUserManagerzqv::sharedManager().logout();
        delegate.reset();
        if (platform::AppState::shared().isActive())
            platform::AppState::shared().resignActive();
        platform::Animations::setEnabled(true);
    }
    OVRINRootViewControllerzqv* rootOf() const {
        // The cast gives null while another controller, such as the launch screen, is the window's
        // root, which is what SetUp() waits on.
        return dynamic_cast<OVRINRootViewControllerzqv*>(delegate->window()->rootViewController().get());
    }

    // Turns a call that answers through a callback into one that returns its answer: start
    // receives a callback that fills the local, and the event loop spins until it is filled. On a
    // timeout the failure is recorded and a default result is returned, so the caller's own check
    // of responseCode still runs.
    template <class Start>
    static OVRINResponseResultzqv await(Start start) {
        std::optional<OVRINResponseResultzqv> answer;
        start([&answer](const OVRINResponseResultzqv& result) { answer = result; });
        EXPECT_TRUE(spinUntil([&] { return answer.has_value(); }, 10000));
        return answer.value_or(OVRINResponseResultzqv{});
    }
    // Registers a new phone account and signs the app's session in with it.
    void signInNewUser() {
        // Eight random digits (the upper bound is exclusive), so 12345678 gives "44-7712345678"; a
        // fresh number each time avoids registering the same account twice.
        const QString phone = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
        ASSERT_EQ(await([&](auto done) { OVRINUserNetServicezqv::sendCodeWithdest(phone, AccountKind::Phone, {}, done); })
                      .responseCode,
                  200);
        // Asks the sandbox for the code it holds for this number, so sendCodeWithdest must have
        // answered first. The number is percent-encoded because it travels in a query.
        const QString code = sandbox.control("GET", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(phone)))
                                 .toObject()
                                 .value(QStringLiteral("code"))
                                 .toString();
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINUserNetServicezqv::ovrin_registerWithAccount(AccountKind::Phone, phone, code, QStringLiteral("Secret-123"), done);
        });
        ASSERT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        // The registration's JSON answer is the session token itself. The user object follows
        // asynchronously, and callers read user()->userId straight away, hence the wait.
        OVRINUserManagerzqv::sharedManager().onUpdateToken(made.responseJson().toString());
        ASSERT_TRUE(spinUntil([] { return OVRINUserManagerzqv::sharedManager().user() != nullptr; }));
    }
    // The bid travels as text, so "1.10250" keeps its final zero, which the sheet's text is later
    // compared with.
    void setBid(const char* bid) {
        ASSERT_TRUE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", bid}}).isObject());
    }
    // Signs in, waits for the push channel and keeps an alert on EURUSD's bid at or above
    // 1.102 (the bid at 1.10000); answers the user's id.
    QString signInWithAlert() {
        // The bid has to be below 1.102 before the alert exists; otherwise the condition would
        // hold from the start and the later setBid("1.10250") would not be a crossing.
        setBid("1.10000");
        signInNewUser();
        const QString userId = OVRINUserManagerzqv::sharedManager().user()->userId;
        // The signed-in app listens on the user's own queue of the push server.
        EXPECT_TRUE(spinUntil([] { return PushMessagingService::shared().isListening(); }, 10000));
        // EXPECT rather than ASSERT here: ASSERT_* returns without a value, which a method that
        // returns a QString cannot do.
        EXPECT_EQ(PushMessagingService::shared().destination(), OVRINPushChannel::destinationForUser(userId));
        const OVRINResponseResultzqv added = await([](auto done) {
            OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(
                WarningRemindType::Once, WarningCompareType::AtOrAbove, WarningDirectionType::Bid, QStringLiteral("1.102"),
                QStringLiteral("EURUSD"), done);
        });
        EXPECT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
        return userId;
    }
    // Null when the window holds no sheet, so it serves both for waiting until the sheet appears
    // and for checking that it has gone.
    OVRINQuotationWarningAlertzqv* shownSheet() const {
        return delegate->window()->findChild<OVRINQuotationWarningAlertzqv*>();
    }
    static AlarmPushDetailPage* detailPage() {
        return qobject_cast<AlarmPushDetailPage*>(OVRINRouterzqv::currentViewController());
    }

    // Declared before the delegate and therefore destroyed after it; the server outlives the app
    // that talks to it.
    testing_support::SandboxFixture sandbox{QStringList{QStringLiteral("--no-market")}};
    std::unique_ptr<ShellAppDelegate> delegate = std::make_unique<ShellAppDelegate>();
};

} // namespace

TEST_F(AlarmPushTest, InFrontAFiredAlertShowsABannerWhoseTapOpensTheSheet) {
    // The state is chosen before the push arrives, because it decides what a tap does: in front
    // the tap shows the sheet, in the background it goes straight to the symbol's page.
    platform::AppState::shared().becomeActive();
    const QString userId = signInWithAlert();

    // The market moves past the level: the push arrives and its banner shows, but nothing
    // opens before the user taps it.
    setBid("1.10250");
    ASSERT_TRUE(spinUntil([] { return platform::NotificationBanner::current() != nullptr; }, 10000));
    platform::NotificationBanner* banner = platform::NotificationBanner::current();
    EXPECT_EQ(banner->title(), "EURUSD price alert");
    EXPECT_TRUE(banner->body().contains("1.102")) << banner->body().toStdString();
    // Gives a sheet or page that opened by itself time to appear; without this pause the two null
    // checks could pass too early.
    testing_support::spinFor(100);
    EXPECT_EQ(shownSheet(), nullptr);
    EXPECT_EQ(detailPage(), nullptr);
    platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("alerts-push-banner.png"));

    platform::ScreenDriver driver(delegate->window());
    driver.tap(banner);
    ASSERT_TRUE(spinUntil([&] { return shownSheet() != nullptr; }, 10000));
    OVRINQuotationWarningAlertzqv* sheet = shownSheet();
    EXPECT_EQ(sheet->titleL()->text(), "EURUSD");
    // Compared only up to the ask's label: the bid was set by the test, while the ask's figure is
    // left open.
    EXPECT_TRUE(sheet->contentL()->text().startsWith("Bid:1.10250  Ask:")) << sheet->contentL()->text().toStdString();
    EXPECT_TRUE(sheet->contentL()->text().contains("Price alert:≥1.102")) << sheet->contentL()->text().toStdString();
    testing_support::spinFor(20);
    platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("alerts-push-sheet.png"));

    driver.tap(sheet->detailB());
    ASSERT_TRUE(spinUntil([] { return detailPage() != nullptr; }, 10000));
    EXPECT_EQ(detailPage()->symbolCode, "EURUSD");
    // The sheet leaves the window some time after the page has opened, so its absence is waited
    // for.
    EXPECT_TRUE(spinUntil([&] { return shownSheet() == nullptr; }));

    // A once-only alert fires once: a second crossing pushes nothing more.
    setBid("1.10000");
    // Going from 1.10000 to 1.10300 passes 1.102 again. The pause leaves time for a second push,
    // and the back end's list for this user must still hold just the first.
    setBid("1.10300");
    testing_support::spinFor(200);
    EXPECT_EQ(sandbox.control("GET", QStringLiteral("push/sent?userId=") + userId).toArray().size(), 1);
}

TEST_F(AlarmPushTest, BehindTheAppTheSystemShowsThePushAndItsTapOpensTheSymbolsPage) {
    platform::AppState::shared().enterBackground();
    signInWithAlert();
    setBid("1.10250");
    ASSERT_TRUE(spinUntil([] { return platform::NotificationBanner::current() != nullptr; }, 10000));
    EXPECT_EQ(platform::NotificationBanner::current()->title(), "EURUSD price alert");
    // The banner shown in the background is the same NotificationBanner type, so it is found and
    // tapped as in the test above.
    platform::ScreenDriver(delegate->window()).tap(platform::NotificationBanner::current());
    ASSERT_TRUE(spinUntil([] { return detailPage() != nullptr; }, 10000));
    EXPECT_EQ(detailPage()->symbolCode, "EURUSD");
    EXPECT_EQ(shownSheet(), nullptr);
    // Ends in the active state, from which TearDown() resigns, so the next test does not start
    // with the app in the background.
    platform::AppState::shared().becomeActive();
}

TEST_F(AlarmPushTest, SigningOutStopsTheChannelAndNoPushReachesTheApp) {
    signInNewUser();
    const QString userId = OVRINUserManagerzqv::sharedManager().user()->userId;
    ASSERT_TRUE(spinUntil([] { return PushMessagingService::shared().isListening(); }, 10000));
    OVRINUserManagerzqv::sharedManager().logout();
    // The channel closes asynchronously; a push sent before that could still find a listener, so
    // the send waits until listening has ended.
    ASSERT_TRUE(spinUntil([] { return !PushMessagingService::shared().isListening(); }));
    const QJsonObject sent = sandbox.control("POST", "push/send",
                                             {{"userId", userId}, {"title", "T"}, {"body", "B"},
                                              {"link", "ovrin://qvx/market/alarm/detail?jsonParam=%7B%7D"}})
                                 .toObject();
    // The back end reports how many deliveries it made. Zero shows that the push stopped at the
    // server and was not merely ignored by the app; the banner check below covers the app's side.
    EXPECT_EQ(sent.value("delivered").toInt(), 0);
    testing_support::spinFor(100);
    EXPECT_EQ(platform::NotificationBanner::current(), nullptr);
}

#include "AlarmPushTest.moc"

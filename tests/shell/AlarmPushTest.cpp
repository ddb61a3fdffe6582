// A price alert from end to end in the running app: the user keeps an alert on the back
// end, the market moves past its level, the back end pushes it over the push channel the
// signed-in app listens on, the banner shows without opening anything, and a tap on it
// shows the alert's sheet, whose button opens the symbol's page.

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINPushChannel.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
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
#include "tests/shell/AppRoadSupport.h"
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
    QString symbolCode;
    OVRIN_ROUTE_PARAMETERS(AlarmPushDetailPage, OVRIN_FIELD(symbolCode))
};

class AlarmPushTest : public approad::AppRoad {
protected:
    AlarmPushTest() : AppRoad(QStringList{QStringLiteral("--no-market")}) {}
    void beforeLaunch() override {
        LocalNotifier::shared().clear();
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
    }
    void SetUp() override {
        AppRoad::SetUp();
        if (HasFatalFailure())
            return;
        OVRINRouterzqv::registerClass<AlarmPushDetailPage>(QStringLiteral("OVRINQuotationDetailPagerControllerzqv"));
    }
    void setBid(const char* bid) {
        ASSERT_TRUE(sandbox.control("POST", "market/price", {{"code", "EURUSD"}, {"bid", bid}}).isObject());
    }
    // Signs in, waits for the push channel and keeps an alert on EURUSD's bid at or above
    // 1.102 (the bid at 1.10000); answers the user's id.
    QString signInWithAlert() {
        setBid("1.10000");
        signInNewUser(AccountKind::Phone);
        // The signed-in app listens on the user's own queue of the push server.
        EXPECT_TRUE(spinUntil([] { return PushMessagingService::shared().isListening(); }, 10000));
        EXPECT_EQ(PushMessagingService::shared().destination(), OVRINPushChannel::destinationForUser(userId));
        const OVRINResponseResultzqv added = await([](auto done) {
            OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(
                WarningRemindType::Once, WarningCompareType::AtOrAbove, WarningDirectionType::Bid, QStringLiteral("1.102"),
                QStringLiteral("EURUSD"), done);
        });
        EXPECT_EQ(added.responseCode, 200) << added.responseMessage.toStdString();
        return userId;
    }
    OVRINQuotationWarningAlertzqv* shownSheet() const {
        return window()->findChild<OVRINQuotationWarningAlertzqv*>();
    }
    static AlarmPushDetailPage* detailPage() {
        return qobject_cast<AlarmPushDetailPage*>(OVRINRouterzqv::currentViewController());
    }
};

} // namespace

TEST_F(AlarmPushTest, InFrontAFiredAlertShowsABannerWhoseTapOpensTheSheet) {
    platform::AppState::shared().becomeActive();
    signInWithAlert();

    // The market moves past the level: the push arrives and its banner shows, but nothing
    // opens before the user taps it.
    setBid("1.10250");
    ASSERT_TRUE(spinUntil([] { return platform::NotificationBanner::current() != nullptr; }, 10000));
    platform::NotificationBanner* banner = platform::NotificationBanner::current();
    EXPECT_EQ(banner->title(), "EURUSD price alert");
    EXPECT_TRUE(banner->body().contains("1.102")) << banner->body().toStdString();
    testing_support::spinFor(100);
    EXPECT_EQ(shownSheet(), nullptr);
    EXPECT_EQ(detailPage(), nullptr);
    render(QStringLiteral("alerts-push-banner.png"));

    app.finger().tap(banner);
    ASSERT_TRUE(spinUntil([&] { return shownSheet() != nullptr; }, 10000));
    OVRINQuotationWarningAlertzqv* sheet = shownSheet();
    EXPECT_EQ(sheet->titleL()->text(), "EURUSD");
    EXPECT_TRUE(sheet->contentL()->text().startsWith("Bid:1.10250  Ask:")) << sheet->contentL()->text().toStdString();
    EXPECT_TRUE(sheet->contentL()->text().contains("Price alert:≥1.102")) << sheet->contentL()->text().toStdString();
    testing_support::spinFor(20);
    render(QStringLiteral("alerts-push-sheet.png"));

    app.finger().tap(sheet->detailB());
    ASSERT_TRUE(spinUntil([] { return detailPage() != nullptr; }, 10000));
    EXPECT_EQ(detailPage()->symbolCode, "EURUSD");
    EXPECT_TRUE(spinUntil([&] { return shownSheet() == nullptr; }));

    // A once-only alert fires once: a second crossing pushes nothing more.
    setBid("1.10000");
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
    app.finger().tap(platform::NotificationBanner::current());
    ASSERT_TRUE(spinUntil([] { return detailPage() != nullptr; }, 10000));
    EXPECT_EQ(detailPage()->symbolCode, "EURUSD");
    EXPECT_EQ(shownSheet(), nullptr);
    platform::AppState::shared().becomeActive();
}

TEST_F(AlarmPushTest, SigningOutStopsTheChannelAndNoPushReachesTheApp) {
    signInNewUser(AccountKind::Phone);
    ASSERT_TRUE(spinUntil([] { return PushMessagingService::shared().isListening(); }, 10000));
    OVRINUserManagerzqv::sharedManager().logout();
    ASSERT_TRUE(spinUntil([] { return !PushMessagingService::shared().isListening(); }));
    const QJsonObject sent = sandbox.control("POST", "push/send",
                                             {{"userId", userId}, {"title", "T"}, {"body", "B"},
                                              {"link", "ovrin://qvx/market/alarm/detail?jsonParam=%7B%7D"}})
                                 .toObject();
    EXPECT_EQ(sent.value("delivered").toInt(), 0);
    testing_support::spinFor(100);
    EXPECT_EQ(platform::NotificationBanner::current(), nullptr);
}

#include "AlarmPushTest.moc"

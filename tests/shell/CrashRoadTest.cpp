// Roads of the running app that once brought it down: the Me tab's Withdraw with two
// withdrawal channels, the teacher's decisions on the viewer's co-host microphone, signing
// out after a restart that kept the sign-in, and answers that come after their pages went.

#include "funding/screens/deposit/OVRINDepositChannelListTableViewCellzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/screens/withdrawflow/OVRINDrawChannelListViewControllerzqv.h"
#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoGuestsSheet.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "tests/shell/AppRoadSupport.h"
#include "user/screens/settings/OVRINSettingViewControllerzqv.h"

#include <QJsonArray>

using testing_support::spinUntil;

namespace {

class CrashRoad : public approad::AppRoad {
protected:
    // A bank transfer of the amount, paid on the back end: the first deposit is behind the user.
    void depositByBankTransfer(const QString& amount) {
        const OVRINResponseResultzqv order = await([&](auto done) {
            OVRINVashelNetServicezqv::ovrin_addRemitWithChannelId(4, amount, done);
        });
        ASSERT_EQ(order.responseCode, 200) << order.responseMessage.toStdString();
        sandbox.control("POST", "pay/order",
                        {{"orderNo", order.responseJson().toObject().value("orderNo").toString()}, {"result", "SUCCESS"}});
    }
    QWidget* shownByName(const QString& name) {
        QWidget* found = nullptr;
        spinUntil(
            [&] {
                settle();
                found = platform::WidgetFinder(window()).findByName(name);
                return found != nullptr;
            },
            10000);
        return found;
    }
    static qint64 newRoom() {
        return 8000 + QRandomGenerator::global()->bounded(1000) * 10 + 7;
    }
};

} // namespace

TEST_F(CrashRoad, MeWithdrawWithTwoChannelsOpensTheChannelListOfChannelRows) {
    signInNewUser();
    openApprovedLiveAccount();
    depositByBankTransfer("300");
    selectTab(OVRINRootViewControllerzqv::kTagMe);
    tap(shownByName(QStringLiteral("withdrawButton")));
    auto* list = waitPage<OVRINDrawChannelListViewControllerzqv>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->channels().size(), 2);
    settle();
    const QList<platform::TableViewCell*> cells = list->tableView()->visibleCells();
    ASSERT_EQ(cells.size(), 2);
    for (platform::TableViewCell* cell : cells)
        EXPECT_TRUE(qobject_cast<OVRINDepositChannelListTableViewCellzqv*>(cell));
    render(QStringLiteral("road-withdraw-channels.png"));
    tap(cells.first());
    EXPECT_TRUE(list->nexButton()->isEnabled());
}

// The teacher accepts the viewer on the microphone; the viewer closes the sheet; the teacher
// mutes and unmutes the co-host and ends the turn, each decision said on the room.
TEST_F(CrashRoad, TheTeachersMicrophoneDecisionsReachTheCoHostInTheRoom) {
    signInNewUser();
    const qint64 id = newRoom();
    ASSERT_EQ(sandbox
                  .control("POST", "live/record",
                           {{"id", id}, {"status", "LIVING"}, {"teacherId", 70001}, {"liveTeacher", "Ada Moreau"},
                            {"title", "Gold before the jobs report"}})
                  .toObject()
                  .value("id")
                  .toInteger(),
              id);
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/live/broadcast?recordId=%1").arg(id), nullptr);
    auto* page = waitPage<OVRINLiveViewController>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(spinUntil([page] { return page->navigationView() != nullptr; }, 10000));
    tap(page->toolBarView()->guestsButton());
    OVRINZegoGuestsSheet* sheet = page->guestSheet();
    ASSERT_TRUE(spinUntil([&] { return platform::WidgetFinder::isShown(sheet->button()); }));
    tap(sheet->button());
    ASSERT_TRUE(spinUntil([sheet] { return sheet->status() == GuestStatus::Waiting; }));
    const qint64 record = sheet->micRecordId().toLongLong();
    auto teacher = [&](const char* action) {
        EXPECT_FALSE(sandbox.control("POST", "live/mic", {{"micRecordId", record}, {"action", action}}).isUndefined());
    };
    // The teacher decides once the room's socket hears the viewer's microphone queue: a
    // decision sent before that reaches no one.
    ASSERT_TRUE(spinUntil([&] {
        return sandbox.subscribedDestinations(QStringLiteral("/webSocket/im")).contains(QStringLiteral("/queue/mic_") + userId);
    }, 10000));
    teacher("ACCEPT");
    ASSERT_TRUE(spinUntil([sheet] { return sheet->status() == GuestStatus::OnMic; }, 10000));
    render(QStringLiteral("road-cohost-on-mic.png"));
    // The viewer closes the sheet with a tap above it and goes on watching, on the microphone.
    ASSERT_TRUE(spinUntil([&] { return platform::WidgetFinder(window()).findByName("alertBackdrop") != nullptr; }));
    app.finger().tap(QPointF(window()->width() / 2.0, 150));
    ASSERT_TRUE(spinUntil([&] {
        settle();
        return platform::WidgetFinder(window()).findByName("alertBackdrop") == nullptr;
    }));
    ASSERT_EQ(OVRINRouterzqv::currentViewController(), page);
    sheet = page->guestSheet();
    EXPECT_EQ(sheet->status(), GuestStatus::OnMic) << "the sheet keeps the turn while it is closed";

    teacher("CLOSE_MIC");
    ASSERT_TRUE(spinUntil([page] { return page->liveManager()->isAudioMute(); }, 10000));
    EXPECT_TRUE(spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Living_Mute_By_Host"))); }));
    teacher("OPEN_MIC");
    ASSERT_TRUE(spinUntil([page] { return !page->liveManager()->isAudioMute(); }, 10000));
    EXPECT_TRUE(spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Living_Unmute_By_Host"))); }));
    teacher("END");
    ASSERT_TRUE(spinUntil([sheet] { return sheet->status() == GuestStatus::Idle; }, 10000));
    EXPECT_TRUE(spinUntil([&] { return showsText(NSLocalizedString(QStringLiteral("Living_End_By_Host"))); }));
    render(QStringLiteral("road-cohost-ended.png"));
}

// The sign-in kept by the keychain brings the user back after a restart, and Sign out in the
// settings, confirmed, signs out.
TEST_F(CrashRoad, SigningOutAfterARestartThatKeptTheSignIn) {
    signInNewUser();
    const QString before = userId;
    relaunch();
    ASSERT_TRUE(spinUntil([] { return OVRINUserManagerzqv::sharedManager().user() != nullptr; }, 10000));
    EXPECT_EQ(OVRINUserManagerzqv::sharedManager().user()->userId, before);
    OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/setting"), nullptr);
    ASSERT_TRUE(waitPage<OVRINSettingViewControllerzqv>());
    render(QStringLiteral("road-settings-after-restart.png"));
    tapText(NSLocalizedString(QStringLiteral("Setting_Logout")));
    render(QStringLiteral("road-sign-out-asked.png"));
    tapText(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")));
    EXPECT_TRUE(spinUntil([] { return !OVRINUserManagerzqv::sharedManager().isLogin(); }, 10000));
    settle();
    render(QStringLiteral("road-signed-out-after-restart.png"));
}

// Pages closed while their answers are still on the way, then the app gone and the back end
// with it: each answer that comes (a dropped connection, at the last) reaches none of what
// asked for it, and every request ends.
TEST_F(CrashRoad, AnswersThatComeAfterTheirPagesAndTheAppWentReachNothingOfThem) {
    signInNewUser();
    openApprovedLiveAccount();
    // Every answer is held back long enough for its page to go first.
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "delay"}, {"path", "*"}, {"delayMs", 20000}}));
    struct Entry {
        int tab;
        const char* text;
    };
    const Entry entries[] = {
        {OVRINRootViewControllerzqv::kTagHome, "Copy trading"},
        {OVRINRootViewControllerzqv::kTagHome, "Calendar"},
        {OVRINRootViewControllerzqv::kTagHome, "News"},
        {OVRINRootViewControllerzqv::kTagMe, "Funding records"},
        {OVRINRootViewControllerzqv::kTagMe, "My coupons"},
        {OVRINRootViewControllerzqv::kTagMe, "Community groups"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.text);
        backToTabRoots();
        selectTab(entry.tab);
        platform::ViewController* tabPage = OVRINRouterzqv::currentViewController();
        tapText(QString::fromLatin1(entry.text));
        EXPECT_TRUE(spinUntil([&] { return OVRINRouterzqv::currentViewController() != tabPage; }, 5000));
        settle();
    }
    backToTabRoots();
    // The pages asked and went; their answers are still to come.
    ASSERT_GT(platform::HttpClient::requestsInFlight(), 3);
    app.shutDown();
    sandbox.kill();
    EXPECT_TRUE(spinUntil([] { return platform::HttpClient::requestsInFlight() == 0; }, 60000))
        << platform::HttpClient::requestsInFlight() << " requests never ended";
    settle();
}

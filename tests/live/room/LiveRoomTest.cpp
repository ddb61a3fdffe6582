// The real-time room opened by its router link against the back end's live rooms: the
// teacher's video and sound, the covers, presence, likes, the input bar, the position
// sheet and picture-in-picture while another screen covers the room.

#include "live/core/engine/OVRINZegoLiveManager.h"
#include "live/screens/chatlist/OVRINZegoLiveChatView.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/overlay/Keyboard.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "live/screens/room/OVRINZegoLiveEndBlurView.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLivePositionSheet.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveScreenSupport.h"
#include "trade/screens/position/OVRINPositionListView.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"

#include <QImage>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QtEndian>
#include <cmath>

using livetest::LiveScreenSuite;

namespace {

// Fixture for the room tests. A test creates a record on the sandbox back end, opens its room,
// then drives it by taps, timer ticks or sandbox controls, and checks both what the page shows and
// what the back end recorded. Media and network results arrive later than the call that causes
// them, so they are awaited with spinUntil. The helpers here read the page or the back end afresh
// on each call, which is what lets them stand inside such a wait.
class LiveRoom : public LiveScreenSuite {
protected:
    // Record id and a fixed suffix joined by an underscore: record 12 gives "12_70001". It has to
    // equal the id under which the engine plays the teacher's stream, or soundLevel is asked about
    // a stream that is not there.
    static QString teacherStream(qint64 id) { return QStringLiteral("%1_70001").arg(id); }
    // Looks at the direct children of the page's view. isHidden() tells whether the cover itself
    // was hidden, so a cover counts even when an ancestor keeps it off the screen.
    QList<OVRINZegoLiveEndBlurView*> covers(OVRINLiveViewController* page) const {
        QList<OVRINZegoLiveEndBlurView*> found;
        for (QWidget* child : page->view()->subviews())
            if (auto* cover = qobject_cast<OVRINZegoLiveEndBlurView*>(child); cover && !cover->isHidden())
                found.append(cover);
        return found;
    }
    // One user's reports from whatever rooms they concern, in the order the back end returns them.
    // A test with two rooms has to filter by recordId itself.
    static QStringList presence(const QString& userId) {
        QStringList directions;
        for (const QJsonValue& report : sandbox().control("GET", QStringLiteral("live/presence"), {{"userId", userId}}).toArray())
            directions.append(report.toObject().value(QStringLiteral("direction")).toString());
        return directions;
    }
};

// Colours of the bars across a row of the picture: the test pattern shows several.
int distinctBarColours(const QImage& picture, int y) {
    // The set holds coarse colours, not exact ones, so the result suits a lower bound better than
    // an exact count.
    QSet<QRgb> colours;
    for (int x = 0; x < picture.width(); x += 3) {
        // Saturation and value run from 0 to 255. Asking for more than 120 of both leaves out
        // greys, white, black and dark parts of the interface.
        const QColor c = picture.pixelColor(x, y);
        // Dividing by 32 leaves eight steps per channel, so small differences within a bar fall
        // together: red 250 and red 230 both become 7, while 200 becomes 6. A shade near a step's
        // edge can still count twice.
        if (c.saturation() > 120 && c.value() > 120)
            colours.insert(qRgb(c.red() / 32, c.green() / 32, c.blue() / 32));
    }
    return int(colours.size());
}

} // namespace

TEST_F(LiveRoom, TheRoomPlaysTheTeachersPicturesAndSound) {
    const QString userId = signInTrader();
    // A count above a thousand, so that the label's grouping is tested too: 1234 has to read
    // "1,234".
    const qint64 id = newRoom(QStringLiteral("LIVING"), {{"repeatableSupportCount", 1234}});
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->liveManager());
    // Decoded pictures reach the surface and are drawn.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->playerLayer()->enqueuedCount() >= 10; }, 15000));
    // Rendered at scale 1, so that row 300 below is the same row in window coordinates and in the
    // picture.
    const QImage shot = platform::ScreenRender::render(window.get(), 1.0);
    EXPECT_GE(distinctBarColours(shot, 300), 4) << "the colour bars are on screen";
    EXPECT_GT(page->playerLayer()->drawnCount(), 0);
    // The teacher's tone is measured on the way to the output.
    platform::rtc::RtcEngine* engine = page->liveManager()->engine();
    ASSERT_TRUE(engine);
    // The level is polled because sound can start later than the pictures awaited above.
    ASSERT_TRUE(testing_support::spinUntil([&] { return engine->soundLevel(teacherStream(id)) > 50; }, 10000));
    // The host bar shows the record.
    EXPECT_EQ(page->navigationView()->hosterNicknameLabel()->text(), QStringLiteral("Ada Moreau"));
    EXPECT_EQ(page->navigationView()->likeNumTextLabel()->text(), QStringLiteral("1,234"));
    // The number of people comes from the room's connection and not from the record, so it is
    // awaited, unlike the name and the likes.
    EXPECT_TRUE(testing_support::spinUntil([page] { return page->navigationView()->peopleNumTextLabel()->text() == "1"; }));
    EXPECT_TRUE(covers(page).isEmpty());
    render(QStringLiteral("live_room.png"));

    // The view is counted and presence reported; popping leaves the room and stops the engine.
    EXPECT_EQ(liveRequests(QStringLiteral("/live/addPageviews")).value(0).value(QStringLiteral("recordId")).toString(),
              QString::number(id));
    // Compares the whole list, so this has to run before the first heartbeat, which the timer test
    // below places at count 30.
    EXPECT_EQ(presence(userId), QStringList{QStringLiteral("IN")});
    // The pop may destroy the page. From here on the test uses the ids alone and leaves the page
    // pointer untouched.
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(testing_support::spinUntil([&] { return presence(userId).contains(QStringLiteral("OUT")); }));
    // The back end's own list of clients shows that the connection was closed, which the OUT
    // report alone would not prove.
    EXPECT_TRUE(testing_support::spinUntil([&] { return room(id).value(QStringLiteral("clients")).toArray().isEmpty(); }));
}

TEST_F(LiveRoom, ARoomNotStartedShowsItsCoverUntilTheTeacherGoesOnAirAndTheEndCoverAfter) {
    // The time is too large for a 32-bit int. A double holds it exactly, so the page can give back
    // the same digits.
    const qint64 id = newRoom(QStringLiteral("NOTICE"), {{"liveTime", 1767205800000.0}});
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return covers(page).size() == 1; }, 10000));
    OVRINZegoLiveEndBlurView* notStarted = covers(page).first();
    EXPECT_TRUE(notStarted->notStartFlag());
    // The expected line comes from the cover's own formatter, so this checks that the record's
    // time reached the label. The next check looks at the wording without that formatter.
    EXPECT_EQ(notStarted->timeLabel()->text(),
              OVRINZegoLiveEndBlurView::notStartedTimeLine(QStringLiteral("1767205800000")));
    EXPECT_TRUE(notStarted->timeLabel()->text().endsWith(QStringLiteral("  starts")));
    render(QStringLiteral("live_room_not_started.png"));

    // The page is not touched here: the change of state has to reach it from the back end.
    sandbox().control("POST", QStringLiteral("live/start"), {{"recordId", id}});
    ASSERT_TRUE(testing_support::spinUntil([&] { return covers(page).isEmpty(); }, 10000));
    EXPECT_EQ(page->detailModel()->status, QStringLiteral("LIVING"));
    // Pictures have to start in the page that was already open, without opening the room again.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->playerLayer()->enqueuedCount() > 0; }, 15000));

    sandbox().control("POST", QStringLiteral("live/stop"), {{"recordId", id}});
    ASSERT_TRUE(testing_support::spinUntil([&] { return covers(page).size() == 1; }, 10000));
    // The cover is looked up again, since the list was empty in between and the earlier pointer
    // may no longer be valid.
    OVRINZegoLiveEndBlurView* ended = covers(page).first();
    EXPECT_FALSE(ended->notStartFlag());
    // The seconds vary from run to run, so the check stops before them. It holds while the
    // broadcast lasts less than a minute; the two waits since the start allow 25 seconds at most.
    EXPECT_TRUE(ended->timeLabel()->text().startsWith(QStringLiteral("Duration  00:00:")));
    // The last picture has to be dropped as well, or it would remain in the layer beneath the
    // cover.
    EXPECT_TRUE(page->playerLayer()->currentImage().isNull());
    EXPECT_EQ(nav->topViewController(), page) << "the room stays";
    render(QStringLiteral("live_room_ended.png"));
}

TEST_F(LiveRoom, LikesRiseFromTheTapAndAFailedLikeIsTakenBack) {
    signInTrader();
    const qint64 id = newRoom(QStringLiteral("LIVING"), {{"repeatableSupportCount", 10}});
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    // Switched on before the first tap, because flyingCount is read while the emitted views are
    // still in flight.
    platform::Animations::setEnabled(true);
    const QPointF point(200, 400);
    // The double tap opens a streak and is itself one like, so one view flies after it, not two.
    driver->doubleTap(point);
    settle();
    EXPECT_EQ(page->emitterView()->flyingCount(), 1);
    EXPECT_TRUE(page->likeStreakRunning());
    // During a streak the single tap recogniser is on, which makes each following tap a like.
    EXPECT_TRUE(page->likeSingleTapGesture()->isEnabled());
    // The taps have to follow closely. A pause of more than half a second would end the streak,
    // and the remaining single taps would like nothing.
    for (int i = 0; i < 4; ++i) {
        driver->tap(point);
        settle();
    }
    EXPECT_EQ(page->emitterView()->flyingCount(), 5);
    // Ten from the record, one for the double tap and four for the single taps make 15. The model
    // is read without waiting for the server's answers.
    EXPECT_EQ(page->detailModel()->repeatableSupportCount, 15);
    EXPECT_EQ(page->navigationView()->likeNumTextLabel()->text(), QStringLiteral("15"));
    // Five likes make five requests; they are not gathered into one.
    ASSERT_TRUE(testing_support::spinUntil([] { return liveRequests(QStringLiteral("/live/repeatSupport")).size() == 5; }));
    // The streak ends half a second after the last tap.
    ASSERT_TRUE(testing_support::spinUntil([page] { return !page->likeStreakRunning(); }));
    EXPECT_TRUE(page->likeDoubleTapGesture()->isEnabled());
    EXPECT_FALSE(page->likeSingleTapGesture()->isEnabled());

    // The server refuses the next like (answering late, so the rise can be seen): the
    // count goes back.
    sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/live/repeatSupport"}, {"delayMs", 800}});
    // The earlier streak has ended, so it takes a double tap again to like.
    driver->doubleTap(point);
    settle();
    // The count rises before the server answers. The fault's delay of 800 ms leaves time to see 16
    // before it falls back to 15.
    EXPECT_EQ(page->detailModel()->repeatableSupportCount, 16);
    EXPECT_TRUE(testing_support::spinUntil([page] { return page->detailModel()->repeatableSupportCount == 15; }));
    EXPECT_EQ(page->navigationView()->likeNumTextLabel()->text(), QStringLiteral("15"));
    sandbox().clearHttpFaults();

    // Once that streak has ended, a single tap likes nothing.
    ASSERT_TRUE(testing_support::spinUntil([page] { return !page->likeStreakRunning(); }));
    // The number sent so far is remembered instead of written out, so the check does not depend on
    // whether the refused request is in the log.
    const qsizetype sent = liveRequests(QStringLiteral("/live/repeatSupport")).size();
    driver->tap(point);
    settle();
    EXPECT_EQ(page->detailModel()->repeatableSupportCount, 15);
    EXPECT_EQ(liveRequests(QStringLiteral("/live/repeatSupport")).size(), sent);
}

TEST_F(LiveRoom, SignedOutTheRoomStillPlaysButLikesAskForASignIn) {
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->playerLayer()->enqueuedCount() > 0; }, 15000));
    // Checked after pictures have arrived, so the room has had time to open. These two requests
    // belong to a signed-in viewer.
    EXPECT_TRUE(liveRequests(QStringLiteral("/im/houseMasterFlag")).isEmpty());
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/uploadLiveInfo")).isEmpty());
    driver->doubleTap(QPointF(200, 400));
    settle();
    // Nothing may fly for a refused like: the sign-in check has to come before the emitter starts.
    EXPECT_EQ(page->emitterView()->flyingCount(), 0);
    EXPECT_TRUE(testing_support::spinUntil([this] { return !window->findChildren<OVRINAlertViewzqv*>().isEmpty(); }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Living_Unlogin_Tip"))));
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/repeatSupport")).isEmpty());
}

TEST_F(LiveRoom, TheTimerRefreshesReportsAndTipsOnItsSchedule) {
    const QString userId = signInTrader();
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    // Waits for the page's own timer to count once, so that the ticks made by hand below act on a
    // room that is already running.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->count() >= 1; }));
    // Clears the request log, so that the detail requests made while opening the room do not enter
    // the counts below.
    sandbox().control("DELETE", "api/requests");
    // Brings the count to 60 by hand instead of waiting a minute. The page's own timer may add
    // ticks during the waits that follow, but the next refresh is not due before 75.
    while (page->count() < 60)
        page->timerTick();
    ASSERT_TRUE(testing_support::spinUntil([] { return liveRequests(QStringLiteral("/mission/finishViewMission")).size() == 1; }));
    EXPECT_TRUE(testing_support::spinUntil([] { return liveRequests(QStringLiteral("/live/recordDetail")).size() == 4; }))
        << "at 15, 30, 45 and 60";
    EXPECT_TRUE(testing_support::spinUntil([&] { return presence(userId).count(QStringLiteral("HEARTBEAT")) == 2; }))
        << "at 30 and 60";
    // The tip leaves a stored flag behind, and the flag is checked along with the text on the
    // screen.
    EXPECT_TRUE(platform::UserDefaults::standard().boolean(OVRINLiveViewController::kLiveDoubleClickLikeKey));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Living_Double_Click_Tips"))));
    while (page->count() < 120)
        page->timerTick();
    // The refresh at 120 went out with anything else that second sent.
    ASSERT_TRUE(testing_support::spinUntil([] { return liveRequests(QStringLiteral("/live/recordDetail")).size() == 8; }));
    // By now the refreshes at 75, 90, 105 and 120 have brought the detail requests from four to
    // eight, while the mission request has not been repeated.
    EXPECT_EQ(liveRequests(QStringLiteral("/mission/finishViewMission")).size(), 1) << "once per visit";
}

TEST_F(LiveRoom, TheInputBarKeepsATextTheServerRefused) {
    signInTrader();
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    OVRINZegoLiveInputBarView* bar = page->inputBarView();
    ASSERT_TRUE(bar);
    // The tool bar's field raises the input bar.
    EXPECT_GE(bar->geometry().top(), page->contentView()->height()) << "out of sight until then";
    ASSERT_TRUE(page->chatView());
    // Kept for the failure message below; no check depends on it.
    const int chatBottomBefore = page->chatView()->geometry().bottom();
    tap(page->toolBarView()->inputTapperView());
    EXPECT_TRUE(bar->input()->isEditing());
    EXPECT_LE(bar->geometry().bottom(), page->contentView()->height());
    // A phone's keyboard comes up under the bar: the chat moves up with the bar, so that its
    // newest line stays in sight above it.
    platform::NotificationCenter::defaultCenter().post(
        platform::kKeyboardWillChangeFrameNotification, nullptr,
        {{platform::kKeyboardFrameEndUserInfoKey, QRect(0, page->contentView()->height() - 300, page->contentView()->width(), 300)},
         {platform::kKeyboardAnimationDurationUserInfoKey, 0.0}});
    // The posted frame covers the lowest 300 points of the content. With a content height of 700
    // the bar's bottom has to come to 400 or higher up. The move is awaited even though the
    // animation duration is 0.
    ASSERT_TRUE(testing_support::spinUntil([&] { return bar->geometry().bottom() <= page->contentView()->height() - 300; }, 3000));
    EXPECT_LT(page->chatView()->geometry().bottom(), bar->geometry().top())
        << "chat ends at " << page->chatView()->geometry().bottom() << ", the bar starts at " << bar->geometry().top()
        << " (the chat ended at " << chatBottomBefore << " before)";
    // A viewer in a room without the ban status types emoji only (a refused letter shows a
    // tip that takes the touches while it shows).
    EXPECT_FALSE(bar->shouldChangeText(*bar->input(), {0, 0, QStringLiteral("a")}));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Living_Keyboad_Emoji_Tip"))));
    // Four UTF-8 bytes for one character become two UTF-16 units in a QString, so the filter has
    // to judge the pair together and not each unit alone.
    EXPECT_TRUE(bar->shouldChangeText(*bar->input(), {0, 0, QString::fromUtf8("\xF0\x9F\x98\x80")}));
    // An empty replacement is a deletion. It has to pass the emoji rule, or a viewer could not
    // correct the text.
    EXPECT_TRUE(bar->shouldChangeText(*bar->input(), {0, 1, QString()}));

    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    bar->input()->setText(smile);
    sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/im/sendMsg"}});
    // Called directly in place of the return key.
    bar->shouldReturn(*bar->input());
    // The refusal ends the sending: the keyboard goes down.
    ASSERT_TRUE(testing_support::spinUntil([bar] { return !bar->input()->isEditing(); }));
    EXPECT_EQ(bar->input()->text(), smile) << "the refused text stays to be sent again";
    sandbox().clearHttpFaults();
    // The refusal took the focus away, so the field becomes first responder again before the
    // second sending.
    bar->input()->becomeFirstResponder();
    bar->shouldReturn(*bar->input());
    ASSERT_TRUE(testing_support::spinUntil([bar] { return bar->input()->text().isEmpty(); }));
    // The refused attempt may be in the log too, so the last request is the one to read.
    EXPECT_EQ(liveRequests(QStringLiteral("/im/sendMsg")).last().value(QStringLiteral("content")).toString(), smile);
}

// The room's chat under a desktop's wheel: turned over the chat, it scrolls the chat.
TEST_F(LiveRoom, TheWheelOverTheChatScrollsIt) {
    signInTrader();
    const qint64 id = newRoom();
    // The lines are posted before the room opens, so the chat has to receive them as history.
    for (int i = 0; i < 20; ++i)
        sandbox().control("POST", QStringLiteral("live/chat"),
                          {{"roomId", QString::number(id)}, {"userId", "9000002"}, {"nickname", "Ivy"},
                           {"content", QStringLiteral("line %1 of the talk").arg(i)}});
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->chatView());
    platform::TableView* chat = page->chatView()->table();
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->chatView()->chatDatas().size() == 20; }, 10000));
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->chatView()->needAutoScrollToBottom(); }, 5000));
    // Time for the scroll to the newest line to come to rest. An offset read while it still moved
    // would be a wrong starting point.
    testing_support::spinFor(400);
    const double atEnd = chat->contentOffset().y();
    // The wheel has to move the list by more than 60, so there must be enough room above the end.
    // From 300, for example, the offset has to fall below 240.
    ASSERT_GT(atEnd, 100) << "the history is longer than the chat";
    // This local driver hides the fixture's pointer of the same name for the rest of the test.
    platform::ScreenDriver driver(window.get());
    // The negative step goes towards the older lines, so the content offset gets smaller.
    driver.scroll(chat, QPointF(0, -120));
    EXPECT_TRUE(testing_support::spinUntil([&] { return chat->contentOffset().y() < atEnd - 60; }, 3000))
        << "the chat stays at " << chat->contentOffset().y();
}

TEST_F(LiveRoom, ThePositionSheetListsTheAccountsPositions) {
    signInTrader();
    // The order matters: the account must exist before the sync, the price before the position,
    // and the refresh must come before the room opens, because the button's title is read without
    // waiting.
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    setBid(QStringLiteral("XAUUSD"), QStringLiteral("2300.00"));
    openPosition(QStringLiteral("XAUUSD"), 0, QStringLiteral("0.01"));
    refreshPositionsAndCapital();
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->toolBarView()->positionButton()->currentTitle(), QStringLiteral("Positions(1)"));
    tap(page->toolBarView()->positionButton());
    ASSERT_TRUE(testing_support::spinUntil([this] { return !window->findChildren<OVRINZegoLivePositionSheet*>().isEmpty(); }));
    OVRINZegoLivePositionSheet* sheet = window->findChildren<OVRINZegoLivePositionSheet*>().first();
    EXPECT_EQ(sheet->width(), 390);
    // Sixty per cent of a screen 844 high is 506.4, cut to 506.
    EXPECT_EQ(sheet->height(), int(844 * 0.6));
    // The sheet hands out its list as a general widget. The cast gives null when there is no list
    // or when it has another class.
    auto* list = qobject_cast<OVRINPositionListView*>(sheet->positionListView());
    ASSERT_TRUE(list) << "the trading area's list, made by name";
    EXPECT_EQ(list->parentSheet(), sheet);
    ASSERT_TRUE(testing_support::spinUntil([list] { return list->dataSourceArray().size() == 1; }));
    render(QStringLiteral("live_room_positions.png"));
}

TEST_F(LiveRoom, AScreenPushedOverTheRoomKeepsTheVideoInPictureInPicture) {
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    // The video has to be running before the room is covered, or there would be no picture for the
    // floating window to carry on.
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->playerLayer()->enqueuedCount() > 0; }, 15000));
    auto other = std::make_shared<platform::ViewController>();
    other->setTitle(QStringLiteral("Symbol"));
    nav->pushViewController(other, false);
    settle();
    ASSERT_TRUE(page->pipViewController());
    ASSERT_TRUE(page->pipViewController()->isPictureInPictureActive());
    EXPECT_TRUE(page->liveManager()->engine()->isBackgroundMultitaskEnabled());
    QWidget* floating = page->pipViewController()->window();
    ASSERT_TRUE(floating);
    EXPECT_TRUE(floating->isVisible());
    // The pictures go on while the room is covered.
    const qint64 before = page->playerLayer()->enqueuedCount();
    // More than five further pictures are asked for, so that a few already on their way when the
    // room was covered do not pass for a running stream.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->playerLayer()->enqueuedCount() > before + 5; }, 10000));
    EXPECT_TRUE(platform::ScreenRender::savePng(floating, testing_support::renderPath(QStringLiteral("live_pip.png"))));
    // Row 128 lies within the floating window's own picture. Three colours are enough here,
    // against four on the full page.
    EXPECT_GE(distinctBarColours(platform::ScreenRender::render(floating, 1.0), 128), 3);
    // Coming back does not stop it; popping the room does.
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(page->pipViewController()->isPictureInPictureActive());
    // A QPointer becomes null when the page is destroyed, so the last check can be made without
    // touching a dead object.
    QPointer<OVRINLiveViewController> guard(page);
    nav->popViewController(false);
    settle();
    // Either outcome is accepted: the page is gone, or it still lives but has let go of its
    // picture-in-picture controller.
    EXPECT_TRUE(!guard || !guard->pipViewController());
}

TEST_F(LiveRoom, OpeningAnotherRoomLeavesOneRoomInTheStack) {
    const qint64 first = newRoom();
    const qint64 second = newRoom();
    ASSERT_TRUE(openRoom(first));
    OVRINLiveViewController* page = openRoom(second);
    ASSERT_TRUE(page);
    int rooms = 0;
    // Goes through the whole stack and not just its top, since an older room left underneath would
    // not show otherwise.
    for (const auto& controller : nav->viewControllers())
        rooms += qobject_cast<OVRINLiveViewController*>(controller.get()) ? 1 : 0;
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(page->recordId(), QString::number(second));
}

TEST_F(LiveRoom, TheGiftListComesOncePerVisitWithItsPicturesCached) {
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->gifts().size() == 4; }));
    // Looks the gift up through the shared manager, which shows that the list reached it as well
    // as the page.
    const std::optional<OVRINZegoLiveGiftModel> rose = OVRINLivingManagerzqv::sharedManager().getGiftWithType(QStringLiteral("ROSE"));
    ASSERT_TRUE(rose);
    const QUrl icon(rose->icon);
    // The icon has to come from the local sandbox, so that the fetches below do not depend on an
    // outside network.
    EXPECT_EQ(icon.host(), QStringLiteral("127.0.0.1"));
    // The pictures are fetched ahead into the caches.
    for (const OVRINZegoLiveGiftModel& gift : page->gifts()) {
        // The key is made by the loader's own function, so the lookup matches the entry the loader
        // stored.
        const QString key = platform::ImageLoader::cacheKey(QUrl(gift.icon));
        EXPECT_TRUE(testing_support::spinUntil([&key] { return platform::ImageCache::shared().memoryImage(key).has_value(); }))
            << gift.icon.toStdString();
    }
    // Signing in inside the room asks the room's things again, but not the gifts.
    signInTrader();
    // This request is not sent while signed out, so its arrival shows that the room has reacted to
    // the sign-in. Counting gift requests before that would prove nothing.
    ASSERT_TRUE(testing_support::spinUntil([] { return !liveRequests(QStringLiteral("/im/houseMasterFlag")).isEmpty(); }));
    EXPECT_EQ(liveRequests(QStringLiteral("/live/giftList")).size(), 1);
}

TEST_F(LiveRoom, ARoomReplacedByANewerOneReportsLeavingAndLeavesItsStreams) {
    const QString userId = signInTrader();
    const qint64 first = newRoom();
    const qint64 second = newRoom();
    ASSERT_TRUE(openRoom(first));
    // The first room has to be joined before it is replaced. Otherwise the empty client list
    // checked at the end could mean that nobody had ever entered.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        return !sandbox().control("GET", QStringLiteral("live/room"), {{"roomId", first}}).toObject().value("clients").toArray().isEmpty();
    }, 10000));
    ASSERT_TRUE(openRoom(second));
    // Like presence(), but for one record, because both rooms report under the same user.
    const auto reportsOf = [&](qint64 record) {
        QStringList directions;
        for (const QJsonValue& report : sandbox().control("GET", QStringLiteral("live/presence"), {{"userId", userId}}).toArray())
            if (report.toObject().value(QStringLiteral("recordId")).toString() == QString::number(record))
                directions.append(report.toObject().value(QStringLiteral("direction")).toString());
        return directions;
    };
    EXPECT_TRUE(testing_support::spinUntil([&] { return reportsOf(first).contains(QStringLiteral("OUT")); }, 10000))
        << reportsOf(first).join(u',').toStdString();
    // Closing the older room may pass through more than one step, but the leaving is reported
    // once.
    EXPECT_EQ(reportsOf(first).count(QStringLiteral("OUT")), 1);
    // The older room has to report under its own record id; an OUT for the newer one would mark
    // the viewer as gone from the room on screen.
    EXPECT_FALSE(reportsOf(second).contains(QStringLiteral("OUT")));
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return sandbox().control("GET", QStringLiteral("live/room"), {{"roomId", first}}).toObject().value("clients").toArray().isEmpty();
    }, 10000)) << "the older room's connection left it";
}

namespace {

// A sound server of the test's own: PulseAudio with one null sink and a socket in the test's
// folder, so whatever plays to it can be recorded from the sink's monitor.
class NullSinkServer {
public:
    // Sink and recorder share this rate, so the sample count for a stretch of time follows
    // directly from it.
    static constexpr int kRate = 48000;

    // Takes the address out of the environment first, so that later connections in this process do
    // not go to a server that is shutting down. The process is then asked to end and killed if it
    // has not done so after five seconds.
    ~NullSinkServer() {
        qunsetenv("PULSE_SERVER");
        // Also covers a server that was never started or that failed to start.
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }

    // Starts the server and makes it the one this process plays to; why not, when it fails.
    QString start() {
        // Both programs are looked for up front: one plays the sink, the other records it, and the
        // test needs the pair.
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            return QStringLiteral("pulseaudio and parec are missing (scripts/install-deps installs them)");
        m_dir = testing_support::testDataDir() + QStringLiteral("/pulse");
        QDir().mkpath(m_dir);
        m_socket = m_dir + QStringLiteral("/native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the server's home, runtime, state and configuration folders into the test's
        // folder, apart from the user's own sound setup.
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH", "XDG_CONFIG_HOME"})
            environment.insert(QString::fromLatin1(name), m_dir);
        environment.remove(QStringLiteral("PULSE_SERVER"));
        m_server.setProcessEnvironment(environment);
        // The log goes to standard error; merging the channels lets readAll() put it into the
        // message when the server does not come up.
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        // -n skips the default start script, so the modules given here are the ones loaded.
        // Without daemonizing, the server stays the child that m_server can stop, and the idle
        // time of -1 keeps it up while nobody is connected.
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=false"), QStringLiteral("--disable-shm=true"),
                        QStringLiteral("--log-target=stderr"),
                        QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + m_socket,
                        QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=ovrin_test rate=%1 channels=1").arg(kRate)});
        if (!m_server.waitForStarted(5000))
            return QStringLiteral("pulseaudio did not start");
        // The wait ends when the socket appears or when the process has died, so a failed start is
        // noticed at once. The state is then asked again to tell the two apart.
        if (!testing_support::spinUntil([this] { return QFileInfo::exists(m_socket) || m_server.state() == QProcess::NotRunning; },
                                        10000)
            || m_server.state() == QProcess::NotRunning)
            return QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(m_server.readAll());
        // Set once the server is up. PulseAudio clients read it when they connect, so start() has
        // to come before the room opens its sound output.
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + m_socket).toLocal8Bit());
        return QString();
    }

    // The loudness (root mean square, 0 to 1) of what the sink played over a stretch of
    // `ms`, recorded from its monitor; -1 when nothing could be recorded.
    double monitorRms(int ms) {
        QProcess recorder;
        // PulseAudio names a sink's recording source after the sink with ".monitor" added. The
        // output is bare signed 16-bit samples in one channel, as the sums below expect.
        recorder.start(QStringLiteral("parec"),
                       {QStringLiteral("--server=unix:") + m_socket, QStringLiteral("--device=ovrin_test.monitor"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--channels=1"),
                        QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
        if (!recorder.waitForStarted(5000))
            return -1;
        // Two bytes a sample: 400 ms at 48000 samples a second make 38400 bytes.
        const qsizetype wanted = qsizetype(kRate) * 2 * ms / 1000;
        QByteArray pcm;
        // The recorder does not stop by itself, so the wait ends on enough bytes, on its early
        // exit or on the time limit, which is 6600 ms for a stretch of 400.
        testing_support::spinUntil([&] {
            pcm += recorder.readAllStandardOutput();
            return pcm.size() >= wanted || recorder.state() == QProcess::NotRunning;
        }, ms * 4 + 5000);
        recorder.kill();
        recorder.waitForFinished(2000);
        if (pcm.size() < wanted)
            return -1;
        // The last part of what came: the monitor's first blocks may still be from before.
        const QByteArray tail = pcm.right(wanted / 2);
        double sum = 0;
        const qsizetype samples = tail.size() / 2;
        for (qsizetype i = 0; i < samples; ++i) {
            // Scales a 16-bit sample to the range from -1 to just under 1: -16384 becomes -0.5.
            const double sample = qFromLittleEndian<qint16>(tail.constData() + 2 * i) / 32768.0;
            sum += sample * sample;
        }
        // A stretch too short to hold a sample gives -1, as a failed recording does, instead of a
        // division by zero.
        return samples > 0 ? std::sqrt(sum / double(samples)) : -1;
    }

private:
    QProcess m_server;
    QString m_dir;
    // Filled by start() and used by monitorRms(), so the server has to be started before anything
    // is measured.
    QString m_socket;
};

} // namespace

TEST_F(LiveRoom, TheRoomsSoundReachesTheSoundServerAndFollowsTheTeacher) {
    NullSinkServer server;
    const QString refused = server.start();
    ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
    // The room plays to the system's sound output, which is the test's server.
    platform::rtc::RtcMediaOptions options = platform::rtc::RtcMediaOptions::current();
    // Changes the output alone and keeps the other current options. It is done before the room
    // opens, so that the room starts with it.
    options.output = platform::rtc::RtcAudioOutput::Speaker;
    platform::rtc::RtcMediaOptions::setCurrent(options);

    const qint64 id = newRoom(QStringLiteral("LIVING"));
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    // A missing manager becomes a null engine, so the check below fails cleanly instead of the
    // test crashing here.
    platform::rtc::RtcEngine* engine = page->liveManager() ? page->liveManager()->engine() : nullptr;
    ASSERT_TRUE(engine);
    // The engine's own level comes first. If this passes and the sink stays silent, the trouble
    // lies on the way to the sound server.
    ASSERT_TRUE(testing_support::spinUntil([&] { return engine->soundLevel(teacherStream(id)) > 50; }, 15000));

    // The teacher's tone (at 0.4 of full scale: a root mean square near 0.28) is on the sink.
    double playing = -1;
    // Each try records afresh, and the assignment keeps the last reading for the message and for
    // the upper bound below.
    EXPECT_TRUE(testing_support::spinUntil([&] { return (playing = server.monitorRms(400)) > 0.1; }, 20000))
        << "the monitor's loudness " << playing;
    // The upper bound catches sound that is too loud: the tone played twice in step would come to
    // about 0.57.
    EXPECT_LT(playing, 0.5);

    // Off air the tone stops, on the sink and in the level the engine reports.
    sandbox().control("POST", QStringLiteral("live/stop"), {{"recordId", id}});
    EXPECT_TRUE(testing_support::spinUntil([&] { return engine->soundLevel(teacherStream(id)) <= 0; }, 15000));
    double stopped = 1;
    // The lower bound matters: a failed recording gives -1, which is also below 0.01 and would
    // otherwise pass for silence.
    EXPECT_TRUE(testing_support::spinUntil([&] { return (stopped = server.monitorRms(400)) >= 0 && stopped < 0.01; }, 20000))
        << "the monitor's loudness " << stopped;
}

TEST_F(LiveRoom, ARoomOffAirInPictureInPictureSaysSoAndItsRestoreBringsTheRoomBack) {
    const qint64 id = newRoom();
    OVRINLiveViewController* page = openRoom(id);
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([page] { return page->playerLayer()->enqueuedCount() > 0; }, 15000));
    auto other = std::make_shared<platform::ViewController>();
    other->setTitle(QStringLiteral("Symbol"));
    nav->pushViewController(other, false);
    settle();
    // The pointer is used again after the restore, so the controller has to stay alive beyond the
    // end of its floating window.
    platform::media::PictureInPictureController* pip = page->pipViewController();
    ASSERT_TRUE(pip && pip->isPictureInPictureActive());
    // No notice while the teacher is on air, so the one awaited below can only come from the stop.
    EXPECT_TRUE(pip->notice().isEmpty());

    // Off air: the floating window says the broadcast ended, over a darkened picture.
    sandbox().control("POST", QStringLiteral("live/stop"), {{"recordId", id}});
    ASSERT_TRUE(testing_support::spinUntil([pip] { return !pip->notice().isEmpty(); }, 15000));
    EXPECT_EQ(pip->notice(), NSLocalizedString(QStringLiteral("Living_Pip_Ended")));
    const QImage shot = platform::ScreenRender::render(pip->window(), 1.0);
    EXPECT_TRUE(shot.save(testing_support::renderPath(QStringLiteral("live_pip_ended.png"))));
    // A point near the left edge, a third of the way down. Lightness runs from 0 to 255, so a
    // value under 110 means a rather dark picture.
    EXPECT_LT(shot.pixelColor(20, shot.height() / 3).lightness(), 110) << "the picture is darkened under the notice";

    // Its restore button brings the room back on top and ends the floating window.
    pip->restoreUserInterface();
    settle();
    // The room is the same page object as before, back on top, not a new one opened in its place.
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_FALSE(pip->isPictureInPictureActive());
}

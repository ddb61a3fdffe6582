// The live road of a new user, in the running app as a user drives it, with the teacher's
// side played by the back end's control endpoints and the media through the real engines
// (the teacher's generated colour bars and tone; the viewer's microphone hears a tone):
// a room goes on air and is opened from the Community tab's live page; the teacher writes
// in its chat; the viewer's typed letters meet the room's rule and an emoji is sent; a
// gift is given; the viewer applies for the co-host microphone, the teacher accepts,
// mutes, unmutes and ends the turn; a symbol page opened from the room keeps the video in
// the floating window, which says so when the room goes off air and brings the room back.
// Then the app is started again: a recording from the live page's replays plays, its chat
// bar rides on the expression keyboard, the quiz asks for the minutes still to watch, and
// once they are watched the quiz is answered (its last question scrolled clear of the video
// floating over the page), its reward paid and its answers reviewed.

#include "live/screens/playback/OVRINLivingChatroomInputViewzqv.h"
#include "live/screens/playback/OVRINLivingInfoViewzqv.h"
#include "live/screens/playback/OVRINLivingViewControllerzqv.h"
#include "live/screens/chatlist/OVRINZegoLiveChatView.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "platform/media/PictureInPictureController.h"
#include "platform/media/VideoPlayerView.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Slider.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/TestSupport.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadSandbox;

namespace live_road {

const QString kTeacher = QStringLiteral("Ada Moreau");
const QString kTeacherSays = QStringLiteral("Welcome, gold traders");
const QString kEmojiTip = QStringLiteral("Viewers can only send emoji here");

// The viewer's microphone hears a tone; the room plays to no sound card.
void useGeneratedMedia() {
    platform::rtc::RtcMediaOptions options;
    options.input = platform::rtc::RtcAudioInput::GeneratedTone;
    options.output = platform::rtc::RtcAudioOutput::None;
    platform::rtc::RtcMediaOptions::setCurrent(options);
}

// A record of the teacher's on the back end, with a title no other record has.
qint64 newRecord(const RoadSandbox& sandbox, const QString& status, const QString& title, qint64 likes = 0) {
    const qint64 id = 8000 + QRandomGenerator::global()->bounded(1000) * 10 + 3;
    const QJsonObject made = sandbox
                                 .control("POST", QStringLiteral("live/record"),
                                          {{"id", id}, {"status", status}, {"teacherId", 70001}, {"liveTeacher", kTeacher},
                                           {"title", title}, {"subheading", "Recorded after the close: what moved gold today."},
                                           {"liveTime", double(QDateTime::currentMSecsSinceEpoch())},
                                           {"repeatableSupportCount", likes}})
                                 .toObject();
    EXPECT_EQ(made.value(QStringLiteral("id")).toInteger(), id);
    return id;
}

QJsonObject roomOnServer(const RoadSandbox& sandbox, qint64 id) {
    return sandbox.control("GET", QStringLiteral("live/room?roomId=%1").arg(id)).toObject();
}

// The room's chat as the back end keeps it: the contents, oldest first.
QStringList chatOnServer(const RoadSandbox& sandbox, qint64 id) {
    QStringList contents;
    for (const QJsonValue& message : sandbox.api(QStringLiteral("/im/lastList?roomId=%1").arg(id)).toArray())
        contents.append(message.toObject().value(QStringLiteral("content")).toString());
    return contents;
}

// Colours of the bars across a row of a picture: the teacher's test pattern shows several.
int barColours(const QImage& picture, int y) {
    QSet<QRgb> colours;
    for (int x = 0; x < picture.width(); x += 3) {
        const QColor c = picture.pixelColor(x, y);
        if (c.saturation() > 120 && c.value() > 120)
            colours.insert(qRgb(c.red() / 32, c.green() / 32, c.blue() / 32));
    }
    return int(colours.size());
}

OVRINLiveViewController* roomOnTop(const RoadApp& app) {
    return qobject_cast<OVRINLiveViewController*>(app.pageOnTop());
}

// Community -> Live: the live page with its banner and its two lists.
void openTheLivePage(RoadApp& app) {
    app.tapTab(3);
    ASSERT_TRUE(app.tap(QStringLiteral("Live")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Replays")));
}

// The room's tool bar button, when the finger reaches it.
void tapInTheRoom(RoadApp& app, QWidget* control, const char* what) {
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.reachable(control); }, 10000))
        << "the room shows no reachable " << what << "; it shows: "
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.tap(control);
}

// The banner's card of the room: the room on air, the teacher's pictures drawn.
OVRINLiveViewController* enterTheRoom(RoadApp& app, const QString& title) {
    openTheLivePage(app);
    if (::testing::Test::HasFatalFailure())
        return nullptr;
    // The banner turns through the rooms on air every five seconds: its card is tapped when
    // it comes round.
    EXPECT_TRUE(app.tap(title, false, 30000));
    OVRINLiveViewController* room = nullptr;
    EXPECT_TRUE(RoadApp::waitFor([&] { return (room = roomOnTop(app)) != nullptr; }))
        << "the card opened " << app.pageOnTopName().toStdString();
    if (!room)
        return nullptr;
    // The room of the card tapped, not the one the banner turned to meanwhile.
    EXPECT_TRUE(RoadApp::waitFor([&] { return room->detailModel() != nullptr; }));
    if (room->detailModel())
        EXPECT_EQ(room->detailModel()->title, title) << "the banner opened another room";
    EXPECT_TRUE(RoadApp::waitFor([&] { return room->playerLayer() && room->playerLayer()->enqueuedCount() >= 10; }, 20000))
        << "no pictures of the teacher arrive";
    EXPECT_TRUE(RoadApp::waitFor([&] { return barColours(app.picture(), 300) >= 4; }, 10000))
        << "the teacher's colour bars are not on screen";
    EXPECT_TRUE(app.waitForText(kTeacher));
    app.screenshot(QStringLiteral("road-live-room.png"));
    return room;
}

// The teacher writes; the room's chat shows it.
void theTeacherWrites(RoadApp& app, const RoadSandbox& sandbox, qint64 id) {
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("live/chat"),
                              {{"roomId", QString::number(id)}, {"userId", "70001"}, {"nickname", kTeacher},
                               {"content", kTeacherSays}, {"messageType", "TEXT"}})
                     .isUndefined());
    EXPECT_TRUE(app.waitForText(kTeacherSays, true));
    // A message of several lines shows whole at the chat's bottom, above the bars.
    const QString longer = QStringLiteral("Gold holds the support at 2,380; a close below it opens the way to 2,350, "
                                          "and the payrolls tomorrow decide which way the week ends.");
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("live/chat"),
                              {{"roomId", QString::number(id)}, {"userId", "70001"}, {"nickname", kTeacher},
                               {"content", longer}, {"messageType", "TEXT"}})
                     .isUndefined());
    EXPECT_TRUE(app.waitForText(longer, true));
    OVRINLiveViewController* room = roomOnTop(app);
    ASSERT_TRUE(room && room->chatView());
    platform::TableView* chat = room->chatView()->table();
    const platform::IndexPath newest(0, chat->numberOfRows(0) - 1);
    EXPECT_TRUE(RoadApp::waitFor([&] {
        const QRectF row = chat->rectForRow(newest).translated(0, -chat->contentOffset().y());
        return !chat->isScrollAnimating() && row.bottom() <= chat->height() + 0.5;
    }))
        << "the newest message runs under the bars";
    app.screenshot(QStringLiteral("road-live-room-chat.png"));
}

// A double tap on the video likes: the host bar's count shows the like, in full.
void aLikeShowsInTheCount(RoadApp& app, OVRINLiveViewController* room) {
    platform::Label* count = room->navigationView()->likeNumTextLabel();
    EXPECT_EQ(count->text(), QStringLiteral("1,234"));
    platform::ScreenDriver driver(app.window());
    driver.doubleTap(QPointF(room->view()->width() / 2.0, room->view()->height() / 3.0));
    EXPECT_TRUE(RoadApp::waitFor([&] { return count->text() == QLatin1String("1,235"); })) << count->text().toStdString();
}

// The tool bar's "Say something...": the input bar comes up. Letters typed by a viewer are
// refused with the room's rule; an emoji from the expression keyboard is sent and comes
// back in the room's chat.
void aViewerWritesEmojiOnly(RoadApp& app, const RoadSandbox& sandbox, OVRINLiveViewController* room, qint64 id) {
    OVRINZegoLiveInputBarView* bar = room->inputBarView();
    ASSERT_TRUE(bar);
    tapInTheRoom(app, room->toolBarView()->inputTapperView(), "input field");
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.reachable(bar->input()); })) << "the input bar did not come up";
    app.type(QStringLiteral("Hi"));
    EXPECT_TRUE(app.waitForText(kEmojiTip, false, 3000)) << "a viewer's letters are refused without a word";
    EXPECT_TRUE(bar->input()->text().isEmpty()) << bar->input()->text().toStdString();
    app.screenshot(QStringLiteral("road-live-emoji-only.png"));

    // The emoji button: the expression keyboard; its first face goes into the field.
    tapInTheRoom(app, bar->emojiButton(), "emoji button");
    if (::testing::Test::HasFatalFailure())
        return;
    QWidget* keypad = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        keypad = platform::Keyboard::shared().currentInputView();
        return keypad && platform::WidgetFinder::isShown(keypad);
    })) << "the expression keyboard does not show";
    auto* faces = keypad->findChild<platform::CollectionView*>();
    ASSERT_TRUE(faces);
    QWidget* face = faces->cellForItem(platform::IndexPath(0, 0));
    ASSERT_TRUE(face && app.reachable(face)) << "the keyboard shows no face";
    app.tap(face);
    const QString sent = bar->input()->text();
    ASSERT_FALSE(sent.isEmpty()) << "the face did not go into the field";
    app.screenshot(QStringLiteral("road-live-emoji-keyboard.png"));
    QWidget* send = nullptr;
    for (QWidget* candidate : platform::WidgetFinder(keypad).findAll(platform::WidgetFinder::Role::Button))
        if (platform::WidgetFinder::textOf(candidate).trimmed() == QLatin1String("Send") && app.reachable(candidate))
            send = candidate;
    ASSERT_TRUE(send) << "the keyboard shows no Send key";
    app.tap(send);
    EXPECT_TRUE(RoadApp::waitFor([&] { return chatOnServer(sandbox, id).contains(sent); }))
        << "the back end holds no message " << sent.toStdString();
    EXPECT_TRUE(app.waitForText(sent, true));
    EXPECT_TRUE(RoadApp::waitFor([&] { return bar->input()->text().isEmpty(); })) << "the sent face stays in the field";
}

// The tool bar's "Gift": the sheet with the gifts; "Rose" and its Send. The first gift of an
// installation waits for the rules, read and accepted; the back end charges it once and the
// room shows its banner.
void aGiftIsGiven(RoadApp& app, const RoadSandbox& sandbox, OVRINLiveViewController* room, const QString& userId) {
    // The keyboard down first: a tap on the video ends the editing.
    app.finger().tap(QPointF(app.window()->width() / 2.0, 260));
    RoadApp::settle();
    tapInTheRoom(app, room->toolBarView()->giftButton(), "gift button");
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("Rose")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("5.00 USD")));
    app.screenshot(QStringLiteral("road-live-gift-sheet.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Send")));
    // The rules, with Continue counting down before it can be tapped.
    ASSERT_TRUE(app.waitForText(QStringLiteral("I have read and accept the gift rules")));
    QWidget* tick = app.switchBeside(QStringLiteral("I have read and accept the gift rules"));
    ASSERT_TRUE(tick) << "the rules show no tick box";
    app.tap(tick);
    QWidget* proceed = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (proceed = app.shown(QStringLiteral("Continue"))) && proceed->isEnabled(); }, 10000))
        << "Continue never came after its countdown";
    app.screenshot(QStringLiteral("road-live-gift-rules.png"));
    app.tap(proceed);
    EXPECT_TRUE(RoadApp::waitFor([&] {
        return sandbox.control("GET", QStringLiteral("live/gifts?userId=") + userId).toArray().size() == 1;
    })) << "the back end charged no gift";
    const QJsonObject order = sandbox.control("GET", QStringLiteral("live/gifts?userId=") + userId).toArray().first().toObject();
    EXPECT_EQ(order.value(QStringLiteral("amount")).toString(), QStringLiteral("5.00"));
    EXPECT_TRUE(app.waitForText(QStringLiteral("sent Rose"))) << "the room shows no banner of the gift";
    app.screenshot(QStringLiteral("road-live-gift.png"));
}

// A tap above a bottom sheet closes it.
void closeTheSheet(RoadApp& app) {
    app.finger().tap(QPointF(app.window()->width() / 2.0, 150));
    RoadApp::settle();
}

// "Guests": the co-host sheet and its Request; the teacher accepts (the viewer's tone goes
// out on the room), mutes, unmutes and ends the turn, each decision said in the room while
// the sheet is closed; the room plays on.
void theCoHostMicrophone(RoadApp& app, const RoadSandbox& sandbox, OVRINLiveViewController* room, qint64 id,
                         const QString& userId) {
    closeTheSheet(app);
    tapInTheRoom(app, room->toolBarView()->guestsButton(), "guests button");
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.waitForText(QStringLiteral("Join the host on the mic")));
    ASSERT_TRUE(app.tap(QStringLiteral("Request")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Waiting for the host")));
    qint64 mic = 0;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& value : sandbox.control("GET", QStringLiteral("live/mic?roomId=%1").arg(id)).toArray())
            if (value.toObject().value(QStringLiteral("userId")).toVariant().toString() == userId)
                mic = value.toObject().value(QStringLiteral("micRecordId")).toInteger();
        return mic > 0;
    })) << "the back end holds no application";
    auto teacher = [&](const char* action) {
        EXPECT_FALSE(sandbox.control("POST", QStringLiteral("live/mic"), {{"micRecordId", mic}, {"action", action}}).isUndefined());
    };
    teacher("ACCEPT");
    ASSERT_TRUE(app.waitForText(QStringLiteral("You are on the mic")));
    const QString coHost = QStringLiteral("%1_%2_cohost").arg(id).arg(userId);
    EXPECT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& client : roomOnServer(sandbox, id).value(QStringLiteral("clients")).toArray())
            if (client.toObject().value(QStringLiteral("publishing")).toString() == coHost)
                return true;
        return false;
    })) << "the viewer's microphone is not on the room";
    app.screenshot(QStringLiteral("road-live-on-mic.png"));
    closeTheSheet(app);
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(QStringLiteral("You are on the mic")); })) << "the sheet stays";

    teacher("CLOSE_MIC");
    EXPECT_TRUE(app.waitForText(QStringLiteral("The host muted your microphone")));
    teacher("OPEN_MIC");
    EXPECT_TRUE(app.waitForText(QStringLiteral("The host unmuted your microphone")));
    teacher("END");
    EXPECT_TRUE(app.waitForText(QStringLiteral("The host ended your co-host turn")));
    EXPECT_TRUE(RoadApp::waitFor([&] {
        for (const QJsonValue& client : roomOnServer(sandbox, id).value(QStringLiteral("clients")).toArray())
            if (!client.toObject().value(QStringLiteral("publishing")).toString().isEmpty())
                return false;
        return true;
    })) << "the viewer's microphone stays on the room";
    EXPECT_EQ(roomOnTop(app), room) << "the room is gone after the teacher's decisions";
    const qint64 before = room->playerLayer()->enqueuedCount();
    EXPECT_TRUE(RoadApp::waitFor([&] { return room->playerLayer()->enqueuedCount() > before + 5; })) << "the room stopped playing";
    app.screenshot(QStringLiteral("road-live-mic-ended.png"));
}

// The room's market button, a symbol of its panel: the symbol's page, with the room's video
// in the floating window over it. The teacher goes off air: the window says so; its ↗
// brings the room back with its end cover.
void pictureInPictureOffAir(RoadApp& app, const RoadSandbox& sandbox, OVRINLiveViewController* room, qint64 id) {
    tapInTheRoom(app, room->marketButton(), "market button");
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(app.tap(QStringLiteral("XAUUSD")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return roomOnTop(app) == nullptr; })) << "no page came over the room";
    platform::media::PictureInPictureController* pip = room->pipViewController();
    ASSERT_TRUE(pip && RoadApp::waitFor([&] { return pip->isPictureInPictureActive(); })) << "no floating window";
    QWidget* floating = pip->window();
    ASSERT_TRUE(floating && floating->isVisible());
    EXPECT_TRUE(RoadApp::waitFor([&] { return barColours(platform::ScreenRender::render(floating, 1.0), 128) >= 3; }))
        << "the floating window shows no video";
    EXPECT_TRUE(platform::ScreenRender::savePng(floating, testing_support::renderPath(QStringLiteral("road-live-pip.png"))));
    app.screenshot(QStringLiteral("road-live-symbol-under-pip.png"));

    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("live/stop"), {{"recordId", id}}).isUndefined());
    EXPECT_TRUE(RoadApp::waitFor([&] { return pip->notice() == QLatin1String("The broadcast has ended"); }, 20000))
        << "the floating window says " << pip->notice().toStdString();
    EXPECT_TRUE(platform::ScreenRender::savePng(floating, testing_support::renderPath(QStringLiteral("road-live-pip-ended.png"))));
    QWidget* restore = platform::WidgetFinder(floating).find(platform::WidgetFinder::Role::Any, QStringLiteral("\u2197"));
    ASSERT_TRUE(restore && platform::WidgetFinder::isShown(restore)) << "the floating window shows no ↗";
    platform::ScreenDriver(floating).tap(restore);
    RoadApp::settle();
    EXPECT_TRUE(RoadApp::waitFor([&] { return roomOnTop(app) == room; })) << "↗ left " << app.pageOnTopName().toStdString();
    EXPECT_TRUE(RoadApp::waitFor([&] { return !pip->isPictureInPictureActive(); }));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Duration"), true)) << "the room shows no end";
    app.screenshot(QStringLiteral("road-live-ended.png"));
}

// ---- the recording ------------------------------------------------------------------------

OVRINLivingViewControllerzqv* playbackOnTop(const RoadApp& app) {
    return qobject_cast<OVRINLivingViewControllerzqv*>(app.pageOnTop());
}

// Live -> Replays, the recording's row: the playback room, its video playing.
OVRINLivingViewControllerzqv* openTheRecording(RoadApp& app, const QString& title) {
    openTheLivePage(app);
    if (::testing::Test::HasFatalFailure())
        return nullptr;
    EXPECT_TRUE(app.tap(QStringLiteral("Replays")));
    EXPECT_TRUE(app.tap(title));
    OVRINLivingViewControllerzqv* room = nullptr;
    EXPECT_TRUE(RoadApp::waitFor([&] { return (room = playbackOnTop(app)) != nullptr; }))
        << "the row opened " << app.pageOnTopName().toStdString();
    if (!room)
        return nullptr;
    // It plays: its length is known and its time moves, the first recording of the run too.
    EXPECT_TRUE(RoadApp::waitFor(
        [&] {
            const platform::VideoPlayerView* player = room->infoView() ? room->infoView()->player() : nullptr;
            return player && player->isPlaying() && player->duration() > 0 && player->position() > 0;
        },
        20000))
        << "the recording does not play";
    EXPECT_TRUE(RoadApp::waitFor([&] { return room->progressModel().has_value(); }));
    app.screenshot(QStringLiteral("road-live-recording.png"));
    return room;
}

// The recording's bar, under the finger: the knob, dragged, leaves the recording where it is
// let go.
void theBarSeeks(RoadApp& app, OVRINLivingViewControllerzqv* room) {
    platform::VideoPlayerView* player = room->infoView()->player();
    platform::Slider* bar = player->slider();
    // A touch on the middle of the bar takes the knob there; dragged a quarter on, it is
    // let go three quarters through.
    app.drag(bar, bar->width() / 4.0, 0);
    const qint64 aim = qint64(bar->valueForX(bar->width() * 0.75) * double(player->duration()));
    EXPECT_TRUE(RoadApp::waitFor([&] { return std::abs(player->position() - aim) < 1500; }, 10000))
        << player->position() << " for " << aim;
    app.screenshot(QStringLiteral("road-live-recording-seek.png"));
}

// The chat field of the recording: an ordinary viewer's keyboard is the expression
// keyboard, on which the bar rides with the page left in place (the keyboard slides in as
// on the phone). A tap on the title puts the keyboard away.
void theRecordingsChatBarRidesOnTheKeyboard(RoadApp& app, OVRINLivingViewControllerzqv* room) {
    OVRINLivingChatroomInputViewzqv* bar = room->inputView();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.reachable(bar->input()); })) << "the room shows no chat field";
    const int pageTop = room->view()->mapTo(app.window(), QPoint(0, 0)).y();
    platform::Animations::setEnabled(true);
    app.tap(bar->input());
    platform::Keyboard& keyboard = platform::Keyboard::shared();
    EXPECT_TRUE(RoadApp::waitFor([&] { return keyboard.isShown(); })) << "no keyboard came up";
    const auto barBottom = [&] { return bar->mapTo(app.window(), QPoint(0, bar->height())).y(); };
    const auto pageMoved = [&] { return room->view()->mapTo(app.window(), QPoint(0, 0)).y() - pageTop; };
    // Settled: the bar on the keyboard's top, the page where it was.
    EXPECT_TRUE(RoadApp::waitFor([&] { return barBottom() == keyboard.frame().top() && pageMoved() == 0; }))
        << "the bar's bottom at " << barBottom() << ", the keyboard's top at " << keyboard.frame().top()
        << ", the page moved by " << pageMoved();
    app.screenshot(QStringLiteral("road-live-recording-keyboard.png"));
    QWidget* title = app.shown(room->detailModel() ? room->detailModel()->title : QString());
    if (title)
        app.tap(title);
    EXPECT_TRUE(title) << "the room shows no title";
    EXPECT_TRUE(RoadApp::waitFor([&] { return !keyboard.isShown() && pageMoved() == 0; })) << "the keyboard stays";
    platform::Animations::setEnabled(false);
}

// The input bar's quiz button.
void tapTheQuizButton(RoadApp& app, OVRINLivingViewControllerzqv* room) {
    QWidget* quiz = room->inputView()->answerB();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.reachable(quiz); })) << "the room shows no quiz button";
    app.tap(quiz);
}

// The choice's row on the quiz page, dragged into reach when something covers it.
void pickTheChoice(RoadApp& app, const QString& text) {
    QWidget* choice = nullptr;
    for (int drags = 0; drags < 8; ++drags) {
        choice = app.shown(text);
        if (choice)
            break;
        QWidget* list = app.shown(QStringLiteral("1.What does a stop-loss order do?"));
        if (!list)
            list = app.window()->findChild<platform::TableView*>();
        app.drag(list, 0, -120);
    }
    ASSERT_TRUE(choice) << "the quiz page shows no choice \"" << text.toStdString() << "\" within reach; it shows: "
                        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.tap(choice);
}

// Dragged to the end of the quiz, every row of the last question lies clear of the video
// floating over the page, so that it can be read and picked whole.
void theLastQuestionClearsTheVideo(RoadApp& app, const QWidget* player) {
    auto* list = app.window()->findChild<platform::TableView*>();
    ASSERT_TRUE(list);
    for (int drag = 0; drag < 4; ++drag)
        app.drag(list, 0, -300);
    const QRect video(player->mapTo(app.window(), QPoint(0, 0)), player->size());
    for (const QString& text : {QStringLiteral("Euro"), QStringLiteral("Japanese yen"), QStringLiteral("US dollar")}) {
        QWidget* label = platform::WidgetFinder(app.window()).find(platform::WidgetFinder::Role::Any, text);
        ASSERT_TRUE(label) << text.toStdString();
        QWidget* row = label;
        while (row && !qobject_cast<platform::TableViewCell*>(row))
            row = row->parentWidget();
        ASSERT_TRUE(row) << text.toStdString();
        const QRect shown(row->mapTo(app.window(), QPoint(0, 0)), row->size());
        EXPECT_FALSE(shown.intersects(video)) << "the row \"" << text.toStdString() << "\" lies under the floating video";
    }
    app.screenshot(QStringLiteral("road-live-quiz-end.png"));
}

} // namespace live_road

// A new user, a live account (gifts and rewards are real money: a demo account pays for
// none), funded, and the teacher on air.
ROAD_LAUNCH(LiveRoad_onAir) {
    live_road::useGeneratedMedia();
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    const QString userId = roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::openALiveAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;
    roads::approveTheIdentity(sandbox, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    for (const QJsonValue& account : sandbox.control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
        if (account.toObject().value(QStringLiteral("accountType")).toString() == QLatin1String("LIVE"))
            ASSERT_FALSE(sandbox
                             .control("POST", QStringLiteral("trade/funds"),
                                      {{QStringLiteral("accountId"), account.toObject().value(QStringLiteral("accountId"))},
                                       {QStringLiteral("amount"), QStringLiteral("1000")},
                                       {QStringLiteral("type"), QStringLiteral("DEPOSIT")}})
                             .isUndefined());

    const QString title = QStringLiteral("Silver into the Fed minutes");
    const qint64 id = live_road::newRecord(sandbox, QStringLiteral("NOTICE"), title, 1234);
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("live/start"), {{"recordId", id}}).isUndefined());
    OVRINLiveViewController* room = live_road::enterTheRoom(app, title);
    ASSERT_TRUE(room);
    if (::testing::Test::HasFatalFailure())
        return;
    live_road::theTeacherWrites(app, sandbox, id);
    if (::testing::Test::HasFatalFailure())
        return;
    live_road::aLikeShowsInTheCount(app, room);
    live_road::aViewerWritesEmojiOnly(app, sandbox, room, id);
    if (::testing::Test::HasFatalFailure())
        return;
    live_road::aGiftIsGiven(app, sandbox, room, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    live_road::theCoHostMicrophone(app, sandbox, room, id, userId);
    if (::testing::Test::HasFatalFailure())
        return;
    live_road::pictureInPictureOffAir(app, sandbox, room, id);
}

// The relaunch: a recording with its quiz. The quiz asks for the minutes still to watch;
// the minutes watched (the back end counts them), it is answered right, paid once and
// reviewed, and the room is back with its video.
ROAD_LAUNCH(LiveRoad_recording) {
    live_road::useGeneratedMedia();
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisement(app);
    if (::testing::Test::HasFatalFailure())
        return;
    const QString userId = roads::readNote(QStringLiteral("userId"));
    const QString title = QStringLiteral("Silver after the Fed minutes");
    const qint64 id = live_road::newRecord(sandbox, QStringLiteral("END"), title);
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("live/playback"),
                              {{"recordId", id},
                               {"videoUrl", QStringLiteral("/media/live/playback-%1.mp4").arg(id)},
                               // The broadcast's recording runs half an hour; its file here
                               // is a short stand-in.
                               {"videoDuration", 30 * 60},
                               {"answerTime", QDateTime::currentMSecsSinceEpoch() - 3600 * 1000}})
                     .isUndefined());
    // And a broadcast that left none, listed among the replays.
    const QString bare = QStringLiteral("Silver, not recorded");
    const qint64 none = live_road::newRecord(sandbox, QStringLiteral("END"), bare);
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("live/record"),
                              {{"id", none}, {"status", "END"}, {"title", bare}, {"liveTeacher", live_road::kTeacher},
                               {"startTime", QDateTime::currentMSecsSinceEpoch()}})
                     .isUndefined());
    // The viewer watched five minutes of it before.
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("live/watch"), {{"userId", userId}, {"recordId", id}, {"seconds", 300}})
                     .isUndefined());
    OVRINLivingViewControllerzqv* room = live_road::openTheRecording(app, title);
    ASSERT_TRUE(room);
    if (::testing::Test::HasFatalFailure())
        return;

    live_road::theBarSeeks(app, room);
    live_road::theRecordingsChatBarRidesOnTheKeyboard(app, room);
    if (::testing::Test::HasFatalFailure())
        return;

    // The quiz asks for the fifteen minutes still to watch; its questions can be read, not
    // answered, until then.
    live_road::tapTheQuizButton(app, room);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Watch 15 more minutes"), true));
    app.screenshot(QStringLiteral("road-live-quiz-later.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("View the questions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("1.What does a stop-loss order do?")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Answer>>"), true));
    app.screenshot(QStringLiteral("road-live-quiz-waiting.png"));

    // Watched to the last step meanwhile: back in the room the quiz opens, the video
    // floating over it.
    ASSERT_FALSE(sandbox.control("POST", QStringLiteral("live/watch"), {{"userId", userId}, {"recordId", id}, {"seconds", 900}})
                     .isUndefined());
    ASSERT_TRUE(app.tap(QStringLiteral("Keep watching")));
    ASSERT_TRUE(RoadApp::waitFor([&] { return live_road::playbackOnTop(app) == room; }));
    ASSERT_TRUE(RoadApp::waitFor([&] { return room->progressModel() && room->progressModel()->u_totalWatchTime() >= 1200; }))
        << "the room did not read the watched time again";
    live_road::tapTheQuizButton(app, room);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Submit")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("1.What does a stop-loss order do?")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("Answer all questions correctly to win 10 USD"), true)) << "the note heads the page";
    platform::VideoPlayerView* player = room->infoView()->player();
    EXPECT_TRUE(RoadApp::waitFor([&] { return player->isSmallStyle() && platform::WidgetFinder::isShown(player); }))
        << "the video does not float over the quiz";
    app.screenshot(QStringLiteral("road-live-quiz.png"));
    live_road::pickTheChoice(app, QStringLiteral("Closes the position at a set loss"));
    live_road::pickTheChoice(app, QStringLiteral("The gap between ask and bid"));
    live_road::pickTheChoice(app, QStringLiteral("US dollar"));
    if (::testing::Test::HasFatalFailure())
        return;
    app.screenshot(QStringLiteral("road-live-quiz-answered.png"));
    live_road::theLastQuestionClearsTheVideo(app, player);
    ASSERT_TRUE(app.tap(QStringLiteral("Submit")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("Quiz completed")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("You answered 3 questions correctly"), true));
    EXPECT_TRUE(app.waitForText(QStringLiteral("+$10"), true));
    EXPECT_EQ(sandbox.control("GET", QStringLiteral("live/rewards?userId=%1&recordId=%2").arg(userId).arg(id))
                  .toObject()
                  .value(QStringLiteral("answerRewardCashback"))
                  .toString(),
              QStringLiteral("10"));
    app.screenshot(QStringLiteral("road-live-quiz-result.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("View the questions")));
    ASSERT_TRUE(app.waitForText(QStringLiteral("1.What does a stop-loss order do?")));
    EXPECT_TRUE(app.waitForText(QStringLiteral("A stop-loss closes the position once the price reaches the level you set."), true));
    app.screenshot(QStringLiteral("road-live-quiz-review.png"));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return live_road::playbackOnTop(app) == room; }))
        << "back from the review: " << app.pageOnTopName().toStdString();
    EXPECT_TRUE(RoadApp::waitFor([&] { return !player->isSmallStyle() && player->parentWidget() == room->infoView(); }))
        << "the video is not back in the room";
    app.screenshot(QStringLiteral("road-live-recording-again.png"));
    app.goBack();

    // A broadcast that left no recording says so in its header, where a recording says Replay.
    ASSERT_TRUE(app.tap(bare));
    OVRINLivingViewControllerzqv* bareRoom = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (bareRoom = live_road::playbackOnTop(app)) && bareRoom->infoView(); }));
    EXPECT_TRUE(app.waitForText(QStringLiteral("This broadcast has no recording")));
    EXPECT_EQ(bareRoom->infoView()->timeLabel()->text(), QStringLiteral("This broadcast has no recording"));
    app.screenshot(QStringLiteral("road-live-no-recording.png"));
}

TEST(LiveRoad, OnAirChatGiftMicrophonePictureInPictureOffAirThenARecordingAndItsQuiz) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("LiveRoad_onAir"), 180000));
    ASSERT_TRUE(story.run(QStringLiteral("LiveRoad_recording"), 180000));
}

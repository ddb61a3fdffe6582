// The playback room in the app against the back end: the recording plays through the
// media engine and seeks, the room reports entering and leaving (also when a newer room
// replaces it), the reward strip follows the watched time and pays a step once, the
// keep-watching pop-up, and the quiz answered with its result and review.

#include "live/screens/answer/OVRINLivingAnswerResultViewControllerzqv.h"
#include "live/screens/list/OVRINLivingListViewControllerzqv.h"
#include "live/screens/list/OVRINLivingPagerViewControllerzqv.h"
#include "live/screens/answer/OVRINLivingAnswerViewControllerzqv.h"
#include "live/screens/playback/OVRINLivingAnswerPopupzqv.h"
#include "live/screens/playback/OVRINLivingAnswerUnfoldViewzqv.h"
#include "live/screens/playback/OVRINLivingChatViewControllerzqv.h"
#include "live/screens/playback/OVRINLivingChatroomInputViewzqv.h"
#include "live/screens/playback/OVRINLivingChatroomNormalCollectionViewCellzqv.h"
#include "live/screens/playback/OVRINLivingListEmptyCellzqv.h"
#include "live/screens/playback/OVRINLivingMarketViewControllerzqv.h"
#include "live/screens/playback/OVRINLivingTitleViewzqv.h"
#include "live/screens/cells/OVRINLivingQuotationCollectionViewCellzqv.h"
#include "live/screens/input/OVRINExpressionKeyboardzqv.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/ui/overlay/Keyboard.h"
#include "ui/base/KitHooks.h"
#include "ui/pager/CategoryTitleCell.h"
#include "ui/pager/CategoryTitleView.h"
#include "foundation/util/OrderSide.h"
#include "live/screens/playback/OVRINLivingInfoViewzqv.h"
#include "platform/media/VideoPlayerView.h"
#include "live/screens/playback/OVRINLivingViewControllerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Slider.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "tests/live/playback/PlaybackTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QUrlQuery>

using playbacktest::PlaybackSuite;
using testing_support::spinUntil;

namespace {

class PlaybackRoom : public PlaybackSuite {
protected:
    // The room of the record, opened by its link, once its first record and progress are in.
    std::shared_ptr<OVRINLivingViewControllerzqv> openPlayback(qint64 id) {
        auto* page = open<OVRINLivingViewControllerzqv>(playbackLink(id));
        EXPECT_TRUE(page);
        if (!page)
            return nullptr;
        EXPECT_TRUE(spinUntil([page] { return page->infoView() && page->progressModel(); }, 20000));
        settle();
        return std::static_pointer_cast<OVRINLivingViewControllerzqv>(page->sharedFromThis());
    }
    // A chat message of the room from a sender of the rank, as the back end keeps it.
    static QJsonObject seedChat(qint64 room, const QString& nickname, const QString& level, bool master,
                                const QString& content) {
        return sandbox()
            .control("POST", QStringLiteral("live/chat"),
                     {{"roomId", QString::number(room)}, {"userId", "9000002"}, {"nickname", nickname}, {"level", level},
                      {"masterFlag", master}, {"content", content}, {"messageType", "TEXT"}})
            .toObject();
    }
    // Whether a connection of the room chat is subscribed to the topic.
    static bool roomListensOn(const QString& topic) {
        return sandbox().subscribedDestinations(QStringLiteral("/webSocket/im")).contains(topic);
    }
    static QStringList presenceOf(qint64 id) {
        QStringList directions;
        for (const QJsonObject& request : liveRequests(QStringLiteral("/live/uploadLiveInfo")))
            if (request.value(QStringLiteral("recordId")).toString() == QString::number(id))
                directions.append(request.value(QStringLiteral("direction")).toString());
        return directions;
    }
};

} // namespace

TEST_F(PlaybackRoom, TheRecordingPlaysSeeksAndTheRoomReportsLeaving) {
    signInTrader();
    const qint64 id = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingInfoViewzqv* header = room->infoView();
    platform::VideoPlayerView* player = header->player();
    ASSERT_TRUE(spinUntil([player] { return player->framesShown() > 3 && player->duration() > 0; }, 30000));
    EXPECT_FALSE(player->isHidden());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(header->timeLabel()->text(), NSLocalizedString(QStringLiteral("Living_Playback")));
    EXPECT_EQ(header->titleLabel()->text(), QStringLiteral("Gold before the jobs report"));
    EXPECT_FALSE(header->subtitleLabel()->isHidden());
    EXPECT_GT(header->height(), int(qj_shorterSide() * 0.512) + 38);
    EXPECT_EQ(room->categoryView()->titles(),
              (QStringList{NSLocalizedString(QStringLiteral("Living_Chatroom")), NSLocalizedString(QStringLiteral("Living_Playback"))}));
    EXPECT_TRUE(room->titleView());

    // Seeking forward: the position follows and new pictures come.
    const qint64 framesBefore = player->framesShown();
    player->seekTo(8000);
    ASSERT_TRUE(spinUntil([player, framesBefore] { return player->position() >= 8000 && player->framesShown() > framesBefore; },
                          20000));
    const QImage frame = player->currentFrame();
    ASSERT_FALSE(frame.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 8)
        for (int x = 0; x < frame.width(); x += 8)
            colours.insert(frame.pixel(x, y));
    EXPECT_GT(colours.size(), 1) << "the picture shows more than a plain colour";
    render(QStringLiteral("playback-room.png"));
    // A refreshed record with the same address keeps the playback going where it is.
    const qint64 position = player->position();
    room->ovrin_requestDetails();
    ASSERT_TRUE(spinUntil([player, position] { return player->position() > position; }, 20000));

    // Leaving reports "OUT", stops the player and the timer.
    EXPECT_TRUE(spinUntil([id] { return presenceOf(id).contains(QStringLiteral("IN")); }));
    nav->popViewController(false);
    settle();
    EXPECT_TRUE(spinUntil([id] { return presenceOf(id).contains(QStringLiteral("OUT")); }));
    EXPECT_FALSE(room->isTimerRunning());
    EXPECT_FALSE(player->isPlaying());
}

// The bar as a finger uses it: the knob dragged, playing and paused, and a tap on the
// track take the recording there; the knob stays where it was let go.
TEST_F(PlaybackRoom, TheBarSeeksWhereTheKnobIsLeftOrTheTrackTapped) {
    signInTrader();
    const qint64 id = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    platform::VideoPlayerView* player = room->infoView()->player();
    ASSERT_TRUE(spinUntil([player] { return player->framesShown() > 3 && player->duration() > 0; }, 30000));
    platform::Slider* bar = player->slider();
    platform::ScreenDriver driver(window.get());
    const auto onTrack = [&](double fraction) {
        return QPointF(bar->mapTo(window.get(), QPointF(bar->width() * fraction, bar->height() / 2.0)));
    };
    const auto dragKnobTo = [&](double fraction) {
        const QPointF from(bar->mapTo(window.get(), bar->thumbRect().center()));
        driver.press(from);
        for (int step = 1; step <= 8; ++step)
            driver.moveTo(from + (onTrack(fraction) - from) * step / 8.0, 30);
        driver.release();
    };
    // Where the recording is once it settled, and where the knob says it is.
    const auto settledNear = [&](qint64 ms) {
        return spinUntil([&] { return std::abs(player->position() - ms) < 1500; }, 5000)
               && std::abs(qint64(bar->value() * double(player->duration())) - ms) < 1500;
    };
    const qint64 length = player->duration();
    const auto at = [&](double fraction) {
        return qint64(bar->valueForX(bar->width() * fraction) * double(length));
    };

    // Playing: the knob dragged three quarters on; the recording follows and plays on.
    ASSERT_TRUE(player->isPlaying());
    const qint64 dragged = at(0.75);
    dragKnobTo(0.75);
    EXPECT_TRUE(settledNear(dragged)) << player->position() << " for " << dragged;
    EXPECT_TRUE(player->isPlaying());
    render(QStringLiteral("playback-seek-dragged.png"));

    // A tap on the track a quarter in goes back there.
    const qint64 tapped = at(0.25);
    driver.tap(onTrack(0.25));
    EXPECT_TRUE(settledNear(tapped)) << player->position() << " for " << tapped;

    // Paused: the knob dragged on moves the paused recording and shows its picture there.
    tap(player->playButton());
    ASSERT_TRUE(spinUntil([player] { return !player->isPlaying(); }));
    const qint64 framesBefore = player->framesShown();
    const qint64 paused = at(0.6);
    dragKnobTo(0.6);
    EXPECT_TRUE(settledNear(paused)) << player->position() << " for " << paused;
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(spinUntil([&] { return player->framesShown() > framesBefore; }, 5000)) << "the picture of the new place";
    testing_support::spinFor(1200);
    EXPECT_TRUE(settledNear(paused)) << "the knob stays where it was left";
}

TEST_F(PlaybackRoom, AtTheEndOfARecordingPlayAndASeekPlayAgain) {
    signInTrader();
    const qint64 id = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    platform::VideoPlayerView* player = room->infoView()->player();
    ASSERT_TRUE(spinUntil([player] { return player->framesShown() > 3 && player->duration() > 0; }, 30000));
    bool ended = false;
    QObject::connect(player, &platform::VideoPlayerView::ended, player, [&ended] { ended = true; });
    const auto playToTheEnd = [&] {
        ended = false;
        player->seekTo(player->duration() - 500);
        return spinUntil([&] { return ended && !player->isPlaying(); }, 20000);
    };
    ASSERT_TRUE(playToTheEnd());

    // Play starts the recording again from its beginning.
    player->play();
    ASSERT_TRUE(spinUntil([player] { return player->isPlaying() && player->position() > 0 && player->position() < 4000; }, 20000))
        << player->position();
    const qint64 framesBefore = player->framesShown();
    EXPECT_TRUE(spinUntil([player, framesBefore] { return player->framesShown() > framesBefore + 3; }, 20000));

    // So does a seek made at the end, from where it was asked.
    ASSERT_TRUE(playToTheEnd());
    player->seekTo(3000);
    EXPECT_TRUE(spinUntil([player] { return player->isPlaying() && player->position() >= 3000; }, 20000)) << player->position();
}

TEST_F(PlaybackRoom, ANewerRoomReplacesTheOlderWhichReportsLeaving) {
    signInTrader();
    const qint64 first = newRecording();
    const qint64 second = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> older = openPlayback(first);
    ASSERT_TRUE(older);
    std::shared_ptr<OVRINLivingViewControllerzqv> newer = openPlayback(second);
    ASSERT_TRUE(newer);
    int rooms = 0;
    for (const platform::ViewController::Ptr& page : nav->viewControllers())
        rooms += qobject_cast<OVRINLivingViewControllerzqv*>(page.get()) ? 1 : 0;
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(nav->topViewController(), newer.get());
    EXPECT_FALSE(older->isTimerRunning());
    EXPECT_TRUE(newer->isTimerRunning());
    EXPECT_TRUE(spinUntil([first] { return presenceOf(first).contains(QStringLiteral("OUT")); }));
    EXPECT_TRUE(spinUntil([second] { return presenceOf(second).contains(QStringLiteral("IN")); }));
    EXPECT_FALSE(presenceOf(second).contains(QStringLiteral("OUT")));
}

TEST_F(PlaybackRoom, TheRewardStripFollowsWatchTimeAndPaysAStepOnce) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    const qint64 id = newRecording(QStringLiteral("LIVING"));
    watch(userId, id, 4 * 60);
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingAnswerUnfoldViewzqv* strip = room->chat()->unfoldView();
    ASSERT_TRUE(spinUntil([strip] { return !strip->isHidden(); }));
    OVRINLivingAnswerItemViewzqv* first = strip->item(0);
    EXPECT_FALSE(first->button()->isSelected());
    EXPECT_NEAR(strip->progress(0)->fraction(), 0.8, 1e-9);
    EXPECT_EQ(strip->progress(1)->fraction(), 0);
    EXPECT_EQ(first->amountLabel()->text(), QStringLiteral("+$5"));
    EXPECT_EQ(strip->item(2)->amountLabel()->text(), QStringLiteral("+$10"));
    EXPECT_FALSE(strip->bubbleLabel()->isHidden());

    // A minute more watched: the first step is due.
    watch(userId, id, 60);
    room->ovrin_requestRewardProgress();
    ASSERT_TRUE(spinUntil([first] { return first->button()->isSelected(); }));
    EXPECT_EQ(strip->progress(0)->fraction(), 1);
    render(QStringLiteral("playback-reward-due.png"));
    tap(first->button());
    ASSERT_TRUE(spinUntil([first] { return !first->button()->isEnabled(); }));
    EXPECT_EQ(stepStatuses(userId, id).first(), QStringLiteral("RECEIVED"));
    EXPECT_EQ(rewardFlows(), (QStringList{"5.00"}));
    // The received step cannot be claimed again from the strip.
    tap(first->button());
    settle();
    EXPECT_EQ(rewardFlows(), (QStringList{"5.00"}));
    render(QStringLiteral("playback-reward-received.png"));
}

// Replay of a broadcast that left no recording: the room says so and counts no view; one
// with a recording counts one view.
TEST_F(PlaybackRoom, ABroadcastWithoutARecordingSaysSoAndCountsNoView) {
    signInTrader();
    const qint64 bare = newRoom(QStringLiteral("END"));
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(bare);
    ASSERT_TRUE(room && room->detailModel());
    EXPECT_TRUE(room->detailModel()->videoUrl.isEmpty());
    ASSERT_TRUE(spinUntil([this] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains(QStringLiteral("This broadcast has no recording"));
    }));
    render(QStringLiteral("playback-no-recording.png"));
    // The header says so for as long as the page is open, where a recording would say Replay.
    EXPECT_EQ(room->infoView()->timeLabel()->text(), QStringLiteral("This broadcast has no recording"));
    EXPECT_FALSE(room->infoView()->timeLabel()->isHidden());
    testing_support::spinFor(300);
    EXPECT_TRUE(liveRequests(QStringLiteral("/live/addPageviews")).isEmpty()) << "no view of nothing";

    nav->popViewController(false);
    const qint64 recorded = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> replay = openPlayback(recorded);
    ASSERT_TRUE(replay);
    ASSERT_TRUE(spinUntil([] { return liveRequests(QStringLiteral("/live/addPageviews")).size() == 1; }));
    EXPECT_EQ(liveRequests(QStringLiteral("/live/addPageviews")).first().value(QStringLiteral("recordId")).toString(),
              QString::number(recorded));
}

// Rewards are real money: with a demo account only, a due step tapped pays nothing, and the
// room says a live account is needed; the step stays due.
TEST_F(PlaybackRoom, WithOnlyADemoAccountADueStepSaysALiveAccountIsNeeded) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    const qint64 id = newRecording(QStringLiteral("LIVING"));
    watch(userId, id, 6 * 60);
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingAnswerUnfoldViewzqv* strip = room->chat()->unfoldView();
    ASSERT_TRUE(spinUntil([strip] { return !strip->isHidden() && strip->item(0)->button()->isSelected(); }));
    tap(strip->item(0)->button());
    ASSERT_TRUE(spinUntil([this] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains(QStringLiteral("A live account is needed to receive rewards"));
    }));
    render(QStringLiteral("playback-reward-demo.png"));
    EXPECT_TRUE(rewardFlows().isEmpty());
    EXPECT_EQ(stepStatuses(userId, id).first(), QStringLiteral("CAN_RECEIVE"));
    EXPECT_TRUE(strip->item(0)->button()->isEnabled()) << "still due, for a live account";
}

// The pop-up asks for the minutes the last step still needs, but never for more than the
// recording has left after what was watched; with less than a minute left it asks for none
// and the quiz opens.
TEST_F(PlaybackRoom, AskingForTheQuizTooEarlyOffersTheMinutesLeftThatTheRecordingHolds) {
    const QString userId = signInTrader();
    struct Case {
        std::optional<qint64> lengthSeconds; // none: the back end's own 12-second recording
        qint64 watchedSeconds;
        QString minutes; // empty: no pop-up, the quiz opens
    };
    const Case cases[] = {
        {30 * 60, 17 * 60 + 59, QStringLiteral("3")}, // the step needs 3 more; the recording holds 12
        {19 * 60 + 30, 15 * 60, QStringLiteral("4")}, // the step needs 5 more; the recording holds 4:30
        {std::nullopt, 0, QString()},                  // 20 asked of a 12-second recording: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes.toStdString());
        const qint64 id = newRecording(QStringLiteral("LIVING"));
        if (c.lengthSeconds)
            ASSERT_FALSE(sandbox()
                             .control("POST", QStringLiteral("live/playback"), {{"recordId", id}, {"videoDuration", *c.lengthSeconds}})
                             .isUndefined());
        watch(userId, id, c.watchedSeconds);
        std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
        ASSERT_TRUE(room);
        ASSERT_TRUE(room->detailModel());
        EXPECT_EQ(room->detailModel()->videoDuration, c.lengthSeconds.value_or(12) * 1000);
        tap(room->inputView()->answerB());
        if (c.minutes.isEmpty()) {
            ASSERT_TRUE(spinUntil([this] { return qobject_cast<OVRINLivingAnswerViewControllerzqv*>(nav->topViewController()); }))
                << "the quiz did not open";
            EXPECT_FALSE(tradetest::shownSheet<OVRINLivingAnswerPopupzqv>());
            render(QStringLiteral("playback-answer-short-recording.png"));
            nav->popViewController(false);
            settle();
            continue;
        }
        OVRINLivingAnswerPopupzqv* popup = nullptr;
        ASSERT_TRUE(spinUntil([&popup] { return (popup = tradetest::shownSheet<OVRINLivingAnswerPopupzqv>()) != nullptr; }));
        EXPECT_EQ(popup->time, c.minutes);
        EXPECT_EQ(popup->width(), OVRINLivingAnswerPopupzqv::kWidth);
        EXPECT_TRUE(popup->subtitleLabel()->text().contains(QStringLiteral("$10")));
        EXPECT_TRUE(popup->subtitleLabel()->text().contains(c.minutes));
        render(QStringLiteral("playback-answer-popup-%1.png").arg(c.minutes));
        tap(popup->keepButton());
        ASSERT_TRUE(spinUntil([] { return tradetest::shownSheet<OVRINLivingAnswerPopupzqv>() == nullptr; }));
        EXPECT_EQ(nav->topViewController(), room.get()) << "keep watching opens nothing";
    }
}

TEST_F(PlaybackRoom, TheQuizIsAnsweredItsResultShownAndReviewed) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    const qint64 id = newRecording(QStringLiteral("LIVING"));
    watch(userId, id, 20 * 60);
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    platform::VideoPlayerView* player = room->infoView()->player();
    tap(room->inputView()->answerB());
    OVRINLivingAnswerViewControllerzqv* quiz = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (quiz = qobject_cast<OVRINLivingAnswerViewControllerzqv*>(nav->topViewController())); }));
    EXPECT_EQ(quiz->answerType, 0u);
    ASSERT_TRUE(spinUntil([quiz] { return quiz->questions().size() == 3; }));
    settle();
    // The player floats over the quiz, small and still playing.
    EXPECT_TRUE(player->isSmallStyle());
    EXPECT_NE(player->parentWidget(), room->infoView());
    EXPECT_TRUE(player->isPlaying());

    ASSERT_TRUE(quiz->submitButton());
    EXPECT_FALSE(quiz->submitButton()->isEnabled());
    quiz->choose(0, 1);
    quiz->choose(1, 0);
    EXPECT_FALSE(quiz->submitButton()->isEnabled()) << "two of three answered";
    quiz->choose(2, 0);
    quiz->choose(2, 2); // the mark moves
    EXPECT_TRUE(quiz->submitButton()->isEnabled());
    EXPECT_EQ(quiz->questions().at(2).userAnswer, QStringLiteral("C"));
    // The note over the questions keeps 15 points from either edge (its coin and text stood
    // on the left edge).
    ASSERT_TRUE(quiz->noteLabel());
    const QRectF note = quiz->noteLabel()->textRect();
    EXPECT_EQ(note.left(), 15);
    EXPECT_EQ(quiz->noteLabel()->width() - note.right(), 15);
    // The note heads the page as a sentence of its own.
    EXPECT_TRUE(quiz->noteLabel()->text().endsWith(QStringLiteral(" Answer all questions correctly to win 10 USD Cashback")))
        << quiz->noteLabel()->text().toStdString();
    // The questions end above the floating video, so that it covers none of their choices
    // however the list is scrolled.
    ASSERT_TRUE(spinUntil([player] { return player->height() == OVRINLivingViewControllerzqv::kFloatingHeight; }));
    const QRect video(player->mapTo(window.get(), QPoint(0, 0)), player->size());
    platform::TableView* list = quiz->tableView();
    const QRect questions(list->mapTo(window.get(), QPoint(0, 0)), list->size());
    EXPECT_LE(questions.bottom(), video.top()) << "the list runs under the video";
    render(QStringLiteral("playback-quiz.png"));

    tap(quiz->submitButton());
    OVRINLivingAnswerResultViewControllerzqv* result = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (result = qobject_cast<OVRINLivingAnswerResultViewControllerzqv*>(nav->topViewController())); }));
    settle();
    EXPECT_EQ(result->trueCount, 3);
    EXPECT_DOUBLE_EQ(result->cashback, 10.0);
    EXPECT_TRUE(result->resultLabel()->text().contains(QStringLiteral("+$10 ")));
    EXPECT_TRUE(result->resultLabel()->text().contains(QStringLiteral("3")));
    render(QStringLiteral("playback-quiz-result.png"));
    EXPECT_EQ(rewardFlows(), (QStringList{"10.00"}));
    EXPECT_EQ(nav->viewControllers().size(), 3u) << "the quiz page made way for its result";

    tap(result->reviewButton());
    OVRINLivingAnswerViewControllerzqv* review = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (review = qobject_cast<OVRINLivingAnswerViewControllerzqv*>(nav->topViewController())); }));
    EXPECT_EQ(review->answerType, 2u);
    ASSERT_TRUE(spinUntil([review] { return review->questions().size() == 3; }));
    settle();
    EXPECT_EQ(review->questions().first().answer, QStringLiteral("B"));
    EXPECT_EQ(review->questions().first().userAnswer, QStringLiteral("B"));
    QStringList marks;
    for (auto* cell : window->findChildren<OVRINLivingAnswerCellzqv*>())
        if (platform::WidgetFinder::isShown(cell) && !cell->statusImageName().isEmpty())
            marks.append(cell->statusImageName());
    EXPECT_TRUE(marks.contains(QStringLiteral("ovrin_image_answer_complete")));
    EXPECT_FALSE(marks.contains(QStringLiteral("ovrin_image_answer_error")));
    // Each explanation keeps 12 points inside its grey box.
    int explanations = 0;
    for (auto* analysis : window->findChildren<platform::Label*>(QStringLiteral("analysisLabel"))) {
        if (!platform::WidgetFinder::isShown(analysis))
            continue;
        ++explanations;
        EXPECT_EQ(analysis->textRect(), QRectF(analysis->rect()).marginsRemoved(QMarginsF(12, 12, 12, 12)));
    }
    EXPECT_GT(explanations, 0);
    render(QStringLiteral("playback-quiz-review.png"));

    // Back from the review lands in the room, with the player back in its header.
    nav->popViewController(false);
    settle();
    EXPECT_EQ(nav->topViewController(), room.get());
    EXPECT_EQ(player->parentWidget(), room->infoView());
    EXPECT_FALSE(player->isSmallStyle());
    ASSERT_TRUE(spinUntil([room] { return room->progressModel() && !room->progressModel()->answerRewardCashback.isEmpty(); }));
}

TEST_F(PlaybackRoom, AChoiceRowIsMarkedByTheQuestionAndThePageType) {
    OVRINLivingAnswerModelzqv question;
    question.answer = QStringLiteral("B");
    const struct {
        unsigned type;
        QString userAnswer;
        QString option;
        QString image; // empty: the key circle shows
    } cases[] = {
        {0, {}, "A", {}},
        {0, "A", "A", "ovrin_image_answer_selected"},
        {0, "A", "B", {}},
        {1, "A", "A", {}},
        {2, "B", "B", "ovrin_image_answer_complete"},
        {2, "A", "B", "ovrin_image_answer_complete"},
        {2, "A", "A", "ovrin_image_answer_error"},
        {2, "A", "C", {}},
        {2, {}, "B", "ovrin_image_answer_complete"},
        {2, {}, "A", {}},
    };
    OVRINLivingAnswerCellzqv cell(platform::TableViewCell::Style::Default, QStringLiteral("row"));
    for (const auto& c : cases) {
        question.userAnswer = c.userAnswer;
        OVRINLivingAnswerOptionModelzqv option;
        option.option = c.option;
        option.content = QStringLiteral("Choice ") + c.option;
        cell.handle(question, option, c.type);
        const QString what = QStringLiteral("type %1, chosen %2, row %3").arg(c.type).arg(c.userAnswer, c.option);
        EXPECT_EQ(cell.statusImageName(), c.image) << what.toStdString();
        EXPECT_EQ(cell.optionLabel()->isHidden(), !c.image.isEmpty()) << what.toStdString();
        EXPECT_EQ(cell.optionLabel()->text(), c.option);
        EXPECT_EQ(cell.titleLabel()->text(), option.content);
    }
}

TEST_F(PlaybackRoom, AFailedSendKeepsTheTextAndASentOneReachesTheChat) {
    signInTrader();
    const qint64 id = newRecording();
    // Every viewer may type text in this room.
    sandbox().control("POST", QStringLiteral("live/record"), {{"id", id}, {"banStatus", "ENABLE"}});
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    platform::TextField* field = room->inputView()->input();
    const QString tooLong(501, QLatin1Char('x'));
    field->setText(tooLong);
    room->inputView()->send();
    ASSERT_TRUE(spinUntil([this] { return showsText(QStringLiteral("The message is too long")); }));
    EXPECT_EQ(field->text(), tooLong) << "the refused text stays for another try";

    // The room listens on its topic before a message can come back on it.
    const QString topic = QStringLiteral("/topic/new_message_") + QString::number(id);
    ASSERT_TRUE(spinUntil([&topic] { return roomListensOn(topic); }));
    field->setText(QStringLiteral("Gold looks strong"));
    room->inputView()->send();
    ASSERT_TRUE(spinUntil([field] { return field->text().isEmpty(); }));
    ASSERT_TRUE(spinUntil([room] {
        const QList<OVRINChatModelzqv>& heard = room->chat()->messages();
        return std::any_of(heard.cbegin(), heard.cend(),
                           [](const OVRINChatModelzqv& m) { return m.content == QStringLiteral("Gold looks strong"); });
    }));
    const QList<QJsonObject> sent = liveRequests(QStringLiteral("/im/sendMsg"));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent.last().value(QStringLiteral("roomId")).toString(), QString::number(id));
    EXPECT_EQ(sent.last().value(QStringLiteral("messageType")).toString(), QStringLiteral("TEXT"));

    // Text with an emoji of the input's emoji button is typed, sent and heard whole.
    const QString hello = QStringLiteral("Hello ") + QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_TRUE(OVRINZegoLiveInputBarView::acceptsReplacement(hello, true));
    field->setText(hello);
    room->inputView()->send();
    ASSERT_TRUE(spinUntil([room, &hello] {
        const QList<OVRINChatModelzqv>& heard = room->chat()->messages();
        return std::any_of(heard.cbegin(), heard.cend(), [&hello](const OVRINChatModelzqv& m) { return m.content == hello; });
    })) << "the server took the text with its emoji";
    EXPECT_EQ(liveRequests(QStringLiteral("/im/sendMsg")).last().value(QStringLiteral("content")).toString(), hello);
}

TEST_F(PlaybackRoom, ARecordingOfTheLivePageOpensThePlaybackRoom) {
    signInTrader();
    auto live = std::make_shared<OVRINLivingPagerViewControllerzqv>();
    live->setTitle(QStringLiteral("Live"));
    nav->pushViewController(live, false);
    settle();
    ASSERT_TRUE(spinUntil([live] { return !live->playbacks().isEmpty(); }, 15000));
    OVRINLivingListViewControllerzqv* recordings = live->playback();
    recordings->loadViewIfNeeded();
    recordings->view()->resize(390, 600);
    recordings->tableView()->reloadData();
    settle();
    ASSERT_FALSE(recordings->playbacks().isEmpty());
    const qint64 id = recordings->playbacks().first()->id;
    recordings->didSelectRow(*recordings->tableView(), platform::IndexPath(0, 0));
    auto* room = qobject_cast<OVRINLivingViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(room);
    EXPECT_EQ(room->recordId(), QString::number(id));
    ASSERT_TRUE(spinUntil([room] { return room->infoView() != nullptr; }, 20000));
    platform::VideoPlayerView* player = room->infoView()->player();
    ASSERT_TRUE(spinUntil([player] { return player->framesShown() > 0; }, 30000)) << "the seeded recording plays";
}


TEST_F(PlaybackRoom, ChatRowsShowTheSendersBadgesAndTheTextUnderTheName) {
    signInTrader();
    const qint64 id = newRecording();
    seedChat(id, QStringLiteral("Ada"), QStringLiteral("999"), false, QStringLiteral("Welcome back, everyone."));
    seedChat(id, QStringLiteral("Vip Genius"), QStringLiteral("2"), true, QStringLiteral("Gold held the support."));
    const QJsonObject plain = seedChat(
        id, QStringLiteral("Sam"), QStringLiteral("-1"), false,
        QStringLiteral("A long question about the payrolls and what a strong figure would do to gold and the dollar "
                       "over the next few sessions, and where the teacher would take profit."));
    seedChat(id, QStringLiteral("Lin"), QStringLiteral("-1"), false, QStringLiteral("[emo&3;]"));
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingChatViewControllerzqv* chat = room->chat();
    ASSERT_TRUE(spinUntil([chat] { return chat->messages().size() >= 4; }, 15000));
    settle();
    platform::TableView* table = chat->tableView();
    const auto rowAt = [table](int row) {
        table->scrollToRow(platform::IndexPath(0, row), platform::TableView::ScrollPosition::Bottom, false);
        settleScreens();
        return qobject_cast<OVRINLivingChatroomNormalCollectionViewCellzqv*>(table->cellForRow(platform::IndexPath(0, row)));
    };
    struct Expected {
        const char* cellClass;
        QString name;
        double badgeSpace;
    };
    const QList<Expected> expected{
        {"OVRINLivingChatroomTagCollectionViewCellzqv", NSLocalizedString(QStringLiteral("Living_Host")) + QStringLiteral(": "), 30},
        {"OVRINLivingChatroomTagAndMasterCollectionViewCellzqv", QStringLiteral("Vip Genius: "), 60},
        {"OVRINLivingChatroomNormalCollectionViewCellzqv", QStringLiteral("Sam: "), 0},
        {"OVRINLivingChatroomNormalCollectionViewCellzqv", QStringLiteral("Lin: "), 0},
    };
    const int first = int(chat->messages().size()) - 4;
    for (int i = 0; i < expected.size(); ++i) {
        OVRINLivingChatroomNormalCollectionViewCellzqv* cell = rowAt(first + i);
        ASSERT_TRUE(cell) << i;
        EXPECT_STREQ(cell->metaObject()->className(), expected[i].cellClass) << i;
        EXPECT_EQ(cell->nickNameL()->text(), expected[i].name) << i;
        const std::optional<platform::ParagraphStyle> paragraph = cell->contentL()->attributedText().paragraphStyle();
        ASSERT_TRUE(paragraph) << i;
        EXPECT_DOUBLE_EQ(paragraph->firstLineHeadIndent,
                         OVRINLivingChatroomNormalCollectionViewCellzqv::nameWidth(expected[i].name) + expected[i].badgeSpace)
            << i;
        EXPECT_DOUBLE_EQ(paragraph->lineSpacing, 3);
        // The name sits on the text's first line, left of where the indented text starts.
        EXPECT_LE(cell->nickNameL()->geometry().right(), cell->contentL()->x() + paragraph->firstLineHeadIndent + 1) << i;
        EXPECT_LT(cell->nickNameL()->y(), cell->contentL()->y() + 16) << i;
    }
    // The genius row shows both badges, the name after them.
    auto* genius = qobject_cast<OVRINLivingChatroomTagAndMasterCollectionViewCellzqv*>(rowAt(first + 1));
    ASSERT_TRUE(genius);
    EXPECT_FALSE(genius->tagImageView()->image().isNull());
    EXPECT_FALSE(genius->masterImageView()->image().isNull());
    EXPECT_GT(genius->nickNameL()->x(), genius->masterImageView()->geometry().right());
    // The long text wraps: its row is taller than one line, and as tall as the class says.
    OVRINLivingChatroomNormalCollectionViewCellzqv* longRow = rowAt(first + 2);
    ASSERT_TRUE(longRow);
    const QSize longSize = OVRINLivingChatroomNormalCollectionViewCellzqv::ovrin_itemSizeWithModel(*longRow->model());
    EXPECT_GT(longSize.height(), 60);
    EXPECT_EQ(longRow->height(), longSize.height());
    // The custom expression shows its picture, not its code.
    OVRINLivingChatroomNormalCollectionViewCellzqv* expression = rowAt(first + 3);
    ASSERT_TRUE(expression);
    EXPECT_TRUE(expression->contentL()->attributedText().hasAttachments());
    EXPECT_FALSE(expression->contentL()->attributedText().string().contains(QLatin1String("emo")));
    rowAt(first + 3);
    render(QStringLiteral("playback-chat-rows.png"));

    // A blocked notice takes that one message away, nothing else of the room.
    const qsizetype before = chat->messages().size();
    ASSERT_TRUE(spinUntil([id] { return roomListensOn(QStringLiteral("/topic/message_blocked_") + QString::number(id)); }));
    sandbox().control("POST", QStringLiteral("live/block"), {{"messageId", plain.value(QStringLiteral("id")).toVariant().toLongLong()}});
    ASSERT_TRUE(spinUntil([chat, before] { return chat->messages().size() == before - 1; }));
    for (const OVRINChatModelzqv& message : chat->messages())
        EXPECT_NE(message.nickname, QStringLiteral("Sam"));
}

TEST_F(PlaybackRoom, TheInputBarTypesThroughTheExpressionKeyboardAndRidesOnIt) {
    signInTrader();
    const qint64 id = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingChatroomInputViewzqv* bar = room->inputView();
    platform::TextField* field = bar->input();
    const int restingBottom = bar->geometry().bottom();
    EXPECT_EQ(restingBottom, room->view()->height() - 1);
    // An ordinary viewer: the field's keyboard is the expression keyboard.
    ASSERT_TRUE(bar->usesExpressionKeyboard());
    ASSERT_TRUE(field->becomeFirstResponder());
    platform::Keyboard& keyboard = platform::Keyboard::shared();
    ASSERT_TRUE(spinUntil([&keyboard] { return keyboard.isShown(); }));
    auto* expressions = qobject_cast<OVRINExpressionKeyboardzqv*>(keyboard.currentInputView());
    ASSERT_TRUE(expressions);
    // The bar rides on the keyboard: its bottom on the keyboard's top.
    const auto barBottomInWindow = [bar] { return bar->mapTo(bar->window(), QPoint(0, bar->height())).y(); };
    ASSERT_TRUE(spinUntil([&] { return barBottomInWindow() == keyboard.frame().top(); }, 5000))
        << barBottomInWindow() << " " << keyboard.frame().top();
    render(QStringLiteral("playback-expression-keyboard.png"));

    // Letters are refused with the emoji tip; an emoji from the keyboard goes in.
    field->insertText(QStringLiteral("a"));
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(spinUntil([this] { return showsText(NSLocalizedString(QStringLiteral("Living_Keyboad_Emoji_Tip"))); }));
    expressions->selectType(0);
    expressions->selectItem(0);
    EXPECT_FALSE(field->text().isEmpty());
    const QString typed = field->text();
    // A custom expression is sent at once, as a message of its own, the field untouched.
    expressions->selectType(1);
    expressions->selectItem(2);
    EXPECT_EQ(field->text(), typed) << "the expression is not typed into the field";
    ASSERT_TRUE(spinUntil([] { return !liveRequests(QStringLiteral("/im/sendMsg")).isEmpty(); }));
    EXPECT_EQ(liveRequests(QStringLiteral("/im/sendMsg")).last().value(QStringLiteral("content")).toString(),
              QStringLiteral("%5Bemo%262%3B%5D"));
    expressions->selectType(0);

    // The keyboard leaves: the bar goes back to the page's bottom.
    field->resignFirstResponder();
    ASSERT_TRUE(spinUntil([&keyboard] { return !keyboard.isShown(); }));
    ASSERT_TRUE(spinUntil([bar, restingBottom] { return bar->geometry().bottom() == restingBottom; }, 5000));

    // With the ban status on, everybody types text on the system keyboard: ASCII goes in,
    // anything else is refused with the input tip.
    sandbox().control("POST", QStringLiteral("live/record"), {{"id", id}, {"banStatus", "ENABLE"}});
    room->ovrin_requestDetails();
    ASSERT_TRUE(spinUntil([bar] { return bar->banStatus(); }));
    EXPECT_FALSE(bar->usesExpressionKeyboard());
    field->setText(QString());
    ASSERT_TRUE(field->becomeFirstResponder());
    field->insertText(QStringLiteral("Hello, gold!"));
    EXPECT_EQ(field->text(), QStringLiteral("Hello, gold!"));
    field->insertText(QString::fromUtf8("\xE9\xBB\x84"));
    EXPECT_EQ(field->text(), QStringLiteral("Hello, gold!"));
    EXPECT_TRUE(spinUntil([this] { return showsText(NSLocalizedString(QStringLiteral("Living_Keyboad_Input_Tip"))); }));
    field->resignFirstResponder();
    // The emoji button still brings the expression keyboard up, and takes it down again.
    // (Pressed by code: the tip above may still lie over the bar.)
    bar->emojiB()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(spinUntil([&keyboard] { return keyboard.isShown(); }));
    EXPECT_TRUE(qobject_cast<OVRINExpressionKeyboardzqv*>(keyboard.currentInputView()));
    EXPECT_EQ(qobject_cast<OVRINExpressionKeyboardzqv*>(keyboard.currentInputView())->inputResponder(), field);
    bar->emojiB()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(spinUntil([&keyboard] { return !keyboard.isShown(); }));

    // The real-time room's bar: back to the system keyboard and to the expression one
    // again finds the keyboard there once more.
    OVRINZegoLiveInputBarView liveBar;
    for (int i = 0; i < 3; ++i)
        liveBar.emojiButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(liveBar.isExpressionKeyboard());
    EXPECT_TRUE(qobject_cast<OVRINExpressionKeyboardzqv*>(liveBar.input()->inputView()));
}

TEST_F(PlaybackRoom, TheMarketsTabShowsQuoteCardsWhoseButtonsOpenOrderEntry) {
    QStringList orders;
    const auto saved = KitHooks::shared().quickTranscation;
    KitHooks::shared().quickTranscation = [&orders](const QString& code, OrderSide side, const QString& lots, const QString& tp,
                                                    const QString& sl, bool pending, const QString& version) {
        orders.append(QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(code, order_side::text(side), lots, tp, sl)
                          .arg(pending)
                          .arg(version));
    };
    signInTrader();
    const QJsonArray symbols{QJsonObject{{"symbolCode", "XAUUSD"}, {"desc", "Gold"}},
                             QJsonObject{{"symbolCode", "EURUSD"}, {"desc", "Euro / US Dollar"}}};
    const qint64 id = newRoom(QStringLiteral("LIVING"), {{"categoryList", symbols}});
    auto* page = open<OVRINLivingViewControllerzqv>(playbackLink(id));
    ASSERT_TRUE(page);
    ASSERT_TRUE(spinUntil([page] { return page->marketTab() != nullptr; }, 20000));
    settle();
    EXPECT_EQ(page->categoryView()->titles(),
              (QStringList{NSLocalizedString(QStringLiteral("Living_Chatroom")), NSLocalizedString(QStringLiteral("Living_Markets"))}));
    tap(page->categoryView()->cellAtIndex(1));
    EXPECT_TRUE(page->inputView()->isHidden()) << "the bar shows on the Chatroom tab only";
    OVRINLivingMarketViewControllerzqv* markets = page->marketTab();
    markets->loadViewIfNeeded();
    ASSERT_EQ(markets->symbolCount(), 2);
    ASSERT_TRUE(spinUntil([markets] { return markets->view()->isVisible(); }, 5000));
    ASSERT_TRUE(spinUntil([markets] { return markets->quotationCell(0) && markets->quotationCell(1); }, 5000));
    OVRINLivingQuotationCollectionViewCellzqv* gold = markets->quotationCell(0);
    EXPECT_EQ(gold->symbolLabel()->text(), QStringLiteral("XAUUSD"));
    EXPECT_EQ(markets->quotationCell(1)->symbolLabel()->text(), QStringLiteral("EURUSD"));
    ASSERT_TRUE(spinUntil([gold] { return !gold->bidView()->titleLabel()->text().isEmpty(); }, 10000)) << "the card reads its price";
    render(QStringLiteral("playback-markets.png"));
    gold->pendingButton()->sendActions(platform::ControlEvent::TouchUpInside);
    markets->quotationCell(1)->sellButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(orders, (QStringList{QStringLiteral("XAUUSD BUY 0.01   1 living"), QStringLiteral("EURUSD SELL 0.01   0 living")}));
    KitHooks::shared().quickTranscation = saved;
}

TEST_F(PlaybackRoom, APlaybackRecordWithoutSymbolsShowsThePlaceholderAndTheListStopsAtTwenty) {
    signInTrader();
    for (int i = 0; i < 21; ++i)
        newRecording();
    const qint64 id = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingListViewControllerzqv* recordings = room->playbackTab();
    ASSERT_TRUE(recordings);
    ASSERT_TRUE(spinUntil([recordings] { return !recordings->playbacks().isEmpty(); }, 15000));
    EXPECT_EQ(recordings->playbacks().size(), 20);
    const qsizetype asked = liveRequests(QStringLiteral("/live/playbackList")).size();
    recordings->loadMore();
    settle();
    EXPECT_EQ(liveRequests(QStringLiteral("/live/playbackList")).size(), asked) << "no further page is asked for";
    for (const QJsonObject& request : liveRequests(QStringLiteral("/live/playbackList"))) {
        if (request.value(QStringLiteral("pageSize")).toString() == QLatin1String("20")) {
            EXPECT_EQ(request.value(QStringLiteral("pageNo")).toString(), QStringLiteral("1"));
        }
    }

    // The teacher's page: the name encoded once, the address a web address.
    platform::DeploymentConfig::set(QStringLiteral("webDomain"), QStringLiteral("https://h5.example.com/"));
    const QString address = room->titleView()->teacherPageAddress();
    EXPECT_TRUE(address.startsWith(QLatin1String("https://h5.example.com/"))) << address.toStdString();
    EXPECT_TRUE(address.endsWith(QLatin1String("teacher=Ada%20Moreau"))) << address.toStdString();
    platform::DeploymentConfig::reload();

    // The empty cell of a list with nothing to show.
    OVRINLivingListEmptyCellzqv* empty = OVRINBaseTableViewCellzqv::make<OVRINLivingListEmptyCellzqv>();
    empty->resize(OVRINLivingListEmptyCellzqv::itemSize());
    empty->layoutIfNeeded();
    EXPECT_EQ(empty->width(), int(qj_shorterSide()) - 30);
    EXPECT_EQ(empty->emptyL()->text(), NSLocalizedString(QStringLiteral("Load_Tip_Empty")));
    EXPECT_GT(empty->emptyL()->y(), empty->emptyImageV()->geometry().bottom());
    delete empty;
}

TEST_F(PlaybackRoom, AHostTypesTextOnTheSystemKeyboard) {
    signInTrader();
    const QString userId = session().user()->userId;
    sandbox().control("POST", QStringLiteral("live/host"), {{"userId", userId}, {"on", true}});
    const qint64 id = newRecording();
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingChatroomInputViewzqv* bar = room->inputView();
    ASSERT_TRUE(spinUntil([bar] { return bar->isHoster(); }));
    EXPECT_TRUE(room->chat()->isHoster());
    EXPECT_FALSE(bar->usesExpressionKeyboard());
    ASSERT_TRUE(bar->input()->becomeFirstResponder());
    bar->input()->insertText(QStringLiteral("Stops under 2400."));
    EXPECT_EQ(bar->input()->text(), QStringLiteral("Stops under 2400."));
    bar->input()->resignFirstResponder();

    // No longer a host on the server: the next change of the current account asks again,
    // and the bar goes back to the expression keyboard.
    sandbox().control("POST", QStringLiteral("live/host"), {{"userId", userId}, {"on", false}});
    const qsizetype asked = liveRequests(QStringLiteral("/im/houseMasterFlag")).size();
    OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountListWithSendDelegate(true, {});
    ASSERT_TRUE(spinUntil([bar] { return !bar->isHoster(); }));
    EXPECT_FALSE(room->chat()->isHoster());
    EXPECT_GT(liveRequests(QStringLiteral("/im/houseMasterFlag")).size(), asked);
}

// A recording whose first load fails (the address answered an error) is loaded again on its
// own; once the tries are spent, the play button loads it again at once. Before, the first
// recording of a run could stay at "00:00 / 00:00" with pause and play doing nothing.
TEST_F(PlaybackRoom, ARecordingWhoseLoadFailsIsLoadedAgainAndThePlayButtonLoadsItAtOnce) {
    signInTrader();
    const auto plays = [](platform::VideoPlayerView* player) {
        return spinUntil([player] { return player->duration() > 0 && player->position() > 0 && player->framesShown() > 0; },
                         20000);
    };
    const qint64 first = newRecording();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/media/live/*"}, {"count", 1}}));
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(first);
    ASSERT_TRUE(room);
    platform::VideoPlayerView* player = room->infoView()->player();
    EXPECT_TRUE(plays(player)) << "the failed first load was not tried again";
    EXPECT_FALSE(player->hasFailed());

    // Every load fails until the tries are spent; then a tap on play loads it again.
    const qint64 second = newRecording();
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/media/live/*"}}));
    room = openPlayback(second);
    ASSERT_TRUE(room);
    player = room->infoView()->player();
    ASSERT_TRUE(spinUntil([player] { return player->hasFailed(); }, 30000));
    EXPECT_EQ(player->duration(), 0);
    render(QStringLiteral("playback-load-failed.png"));
    ASSERT_TRUE(sandbox().clearHttpFaults());
    tap(player->playButton());
    EXPECT_TRUE(plays(player)) << "play did not load the recording again";
}

// The playback room in the app against the back end: the recording plays through the
// media engine and seeks, the room reports entering and leaving (also when a newer room
// replaces it), the reward strip follows the watched time and pays a step once, the
// keep-watching pop-up, and the quiz answered with its result and review.

#include "live/answer/OVRINLivingAnswerResultViewControllerzqv.h"
#include "live/list/OVRINLivingListViewControllerzqv.h"
#include "live/list/OVRINLivingPagerViewControllerzqv.h"
#include "live/answer/OVRINLivingAnswerViewControllerzqv.h"
#include "live/playback/OVRINLivingAnswerPopupzqv.h"
#include "live/playback/OVRINLivingAnswerUnfoldViewzqv.h"
#include "live/playback/OVRINLivingChatViewControllerzqv.h"
#include "live/playback/OVRINLivingChatroomInputViewzqv.h"
#include "live/playback/OVRINLivingInfoViewzqv.h"
#include "live/playback/OVRINLivingVideoPlayerView.h"
#include "live/playback/OVRINLivingViewControllerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "tests/live/playback/PlaybackTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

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
    OVRINLivingVideoPlayerView* player = header->player();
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
    openAccountOnServer(QStringLiteral("DEMO"));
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

TEST_F(PlaybackRoom, AskingForTheQuizTooEarlyOffersTheMinutesLeft) {
    const QString userId = signInTrader();
    const qint64 id = newRecording(QStringLiteral("LIVING"));
    watch(userId, id, 17 * 60 + 59);
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    tap(room->inputView()->answerB());
    OVRINLivingAnswerPopupzqv* popup = nullptr;
    ASSERT_TRUE(spinUntil([&popup] { return (popup = tradetest::shownSheet<OVRINLivingAnswerPopupzqv>()) != nullptr; }));
    EXPECT_EQ(popup->time, QStringLiteral("3"));
    EXPECT_EQ(popup->width(), OVRINLivingAnswerPopupzqv::kWidth);
    EXPECT_TRUE(popup->subtitleLabel()->text().contains(QStringLiteral("$10")));
    EXPECT_TRUE(popup->subtitleLabel()->text().contains(QStringLiteral("3")));
    render(QStringLiteral("playback-answer-popup.png"));
    tap(popup->keepButton());
    ASSERT_TRUE(spinUntil([] { return tradetest::shownSheet<OVRINLivingAnswerPopupzqv>() == nullptr; }));
    EXPECT_EQ(nav->topViewController(), room.get()) << "keep watching opens nothing";
}

TEST_F(PlaybackRoom, TheQuizIsAnsweredItsResultShownAndReviewed) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    const qint64 id = newRecording(QStringLiteral("LIVING"));
    watch(userId, id, 20 * 60);
    std::shared_ptr<OVRINLivingViewControllerzqv> room = openPlayback(id);
    ASSERT_TRUE(room);
    OVRINLivingVideoPlayerView* player = room->infoView()->player();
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
    ASSERT_TRUE(spinUntil([&topic] {
        for (const QJsonValue& session : sandbox().sessions(QStringLiteral("/webSocket/im")))
            for (const QJsonValue& subscription : session.toObject().value("subscriptions").toArray())
                if (subscription.toObject().value("destination").toString() == topic)
                    return true;
        return false;
    }));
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
    OVRINLivingVideoPlayerView* player = room->infoView()->player();
    ASSERT_TRUE(spinUntil([player] { return player->framesShown() > 0; }, 30000)) << "the seeded recording plays";
}

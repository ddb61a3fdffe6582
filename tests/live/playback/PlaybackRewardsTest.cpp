// Watch rewards and the quiz against the back end: each reward step pays once on the
// ledger even when claimed several times at once, the quiz list carries no right answer
// before the user has answered, a quiz pays once, and the recording answers byte ranges.

#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/media/MediaModule.h"
#include "tests/live/playback/PlaybackTestSupport.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>

using playbacktest::PlaybackSuite;
using testing_support::spinUntil;

namespace {

// The service answers through callbacks. The two helpers wait for the answer and hand back plain
// values, so the tests can read the server's state before and after a step in simple order.
class PlaybackRewards : public PlaybackSuite {
protected:
static std::optional<OVRINLivingRewardProgressModelzqv> readProgress(qint64 recordId) {
    const OVRINResponseResultzqv read = await([recordId](auto done) {
        OVRINLivingNetServicezqv::ovrin_rewardProgressWithModelClass<OVRINLivingRewardProgressModelzqv>(
            QString::number(recordId), done);
    });
    // The pointer leads into the response, which ends with this method, so the model is copied
    // into the optional. A response without such a model gives nullopt, which callers assert on
    // before reading it.
    const auto* progress = read.responseDataAs<OVRINLivingRewardProgressModelzqv>();
    return progress ? std::optional(*progress) : std::nullopt;
}

// A failed read and a quiz without questions both come back as an empty list. Callers that index
// into the result therefore check its size first.
static QList<OVRINLivingAnswerModelzqv> readQuestions(qint64 recordId) {
    const OVRINResponseResultzqv read = await([recordId](auto done) {
        OVRINLivingNetServicezqv::ovrin_getQuestionListWithModelClass<OVRINLivingAnswerModelzqv>(QString::number(recordId),
                                                                                                 done);
    });
    const auto* list = read.responseDataAs<QList<OVRINLivingAnswerModelzqv>>();
    return list ? *list : QList<OVRINLivingAnswerModelzqv>{};
}
};

} // namespace

TEST_F(PlaybackRewards, EachStepIsPaidOnceEvenWhenClaimedTogether) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    const qint64 record = newRecording(QStringLiteral("LIVING"));
    // The balance is taken before the first claim, and later checks look at the difference, so the
    // amount the account starts with does not matter.
    const QString before = balanceOf(userId, accountId);
    ASSERT_FALSE(before.isEmpty());

    // Nothing watched: no step can be claimed.
    QList<qint64> early;
    OVRINLivingNetServicezqv::ovrin_receiveWatchRewardWithRecordId(
        QString::number(record), QStringLiteral("5"), [&early](const OVRINResponseResultzqv& r) { early.append(r.responseCode); });
    ASSERT_TRUE(spinUntil([&] { return early.size() == 1; }));
    EXPECT_NE(early.first(), 200);
    EXPECT_EQ(stepStatuses(userId, record), (QStringList{"UN_RECEIVE", "UN_RECEIVE", "UN_RECEIVE"}));

    // 12 minutes are 720 seconds: past the steps at 300 and 600 seconds, short of the one at 1200.
    // That is why the first two can be received below and the third cannot.
    watch(userId, record, 12 * 60);
    const std::optional<OVRINLivingRewardProgressModelzqv> watched = readProgress(record);
    ASSERT_TRUE(watched);
    EXPECT_EQ(watched->u_totalWatchTime(), 12 * 60);
    ASSERT_EQ(watched->rewardList.size(), 3);
    EXPECT_EQ(watched->rewardList.at(0).status, live_reward_status::kCanReceive);
    EXPECT_EQ(watched->rewardList.at(1).status, live_reward_status::kCanReceive);
    EXPECT_EQ(watched->rewardList.at(2).status, live_reward_status::kUnReceive);
    EXPECT_FALSE(watched->questionReward.isEmpty());

    // Nine claims in flight at once: five of the 5-minute step, four of the 10-minute one.
    QHash<QString, QList<qint64>> answers;
    const QStringList times{"5", "10", "5", "10", "5", "10", "5", "10", "5"};
    // The claims go out without waiting for one another. The time is captured by value because the
    // loop variable is gone when the answer comes, while the shared table of answers is captured
    // by reference and has to outlive the calls, which the wait below ensures.
    for (const QString& time : times)
        OVRINLivingNetServicezqv::ovrin_receiveWatchRewardWithRecordId(
            QString::number(record), time,
            [&answers, time](const OVRINResponseResultzqv& r) { answers[time].append(r.responseCode); });
    ASSERT_TRUE(spinUntil([&] { return answers.value("5").size() == 5 && answers.value("10").size() == 4; }));
    // Exactly one claim of a step may come back with 200. The other four for 5 minutes and three
    // for 10 minutes must carry some other code.
    EXPECT_EQ(answers.value("5").count(200), 1);
    EXPECT_EQ(answers.value("10").count(200), 1);
    EXPECT_EQ(rewardFlows(), (QStringList{"15.00", "5.00"}));
    // The two ledger entries, 5.00 and 15.00, add up to the 20 by which the balance grows. The
    // tiny tolerance is for turning decimal text into doubles.
    EXPECT_NEAR(balanceOf(userId, accountId).toDouble() - before.toDouble(), 20.0, 1e-9);
    EXPECT_EQ(stepStatuses(userId, record), (QStringList{"RECEIVED", "RECEIVED", "UN_RECEIVE"}));

    // The quiz's step is paid by the quiz, never by a claim.
    QList<qint64> quizStep;
    // Watched time adds up, so this makes 12 + 10 = 22 minutes. The refusal below can then not
    // come from too little watching.
    watch(userId, record, 10 * 60);
    OVRINLivingNetServicezqv::ovrin_receiveWatchRewardWithRecordId(
        QString::number(record), QStringLiteral("20"), [&quizStep](const OVRINResponseResultzqv& r) { quizStep.append(r.responseCode); });
    ASSERT_TRUE(spinUntil([&] { return quizStep.size() == 1; }));
    EXPECT_NE(quizStep.first(), 200);
    // Still two entries: the refused claim left no trace on the ledger.
    EXPECT_EQ(rewardFlows().size(), 2);
}

TEST_F(PlaybackRewards, TheQuizShowsNoAnswerBeforeItIsAnsweredAndPaysOnce) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    const qint64 record = newRecording(QStringLiteral("LIVING"));
    const QString before = balanceOf(userId, accountId);
    // 20 minutes is exactly the time of the quiz's step, the least that lets the submission below
    // be paid.
    watch(userId, record, 20 * 60);

    // The list is kept changeable because the user's choices are written into these same objects
    // before they are sent back.
    QList<OVRINLivingAnswerModelzqv> questions = readQuestions(record);
    ASSERT_EQ(questions.size(), 3);
    for (const OVRINLivingAnswerModelzqv& question : std::as_const(questions)) {
        EXPECT_TRUE(question.answer.isEmpty()) << "no right answer before submitting";
        EXPECT_TRUE(question.analyze.isEmpty());
        EXPECT_TRUE(question.userAnswer.isEmpty());
        EXPECT_EQ(question.options.size(), 3);
    }
    // The answers, all right, sent twice at once: one submission counts.
    for (int i = 0; i < questions.size(); ++i)
        questions[i].userAnswer = rightKeys().at(i);
    const QVariantList answerList = OVRINLivingAnswerModelzqv::answerList(questions);
    // The question id has to leave as text and not as a number; comparing the type catches a
    // change that the value alone would hide.
    EXPECT_EQ(answerList.first().toMap().value("questionId").typeId(), QMetaType::QString);
    QList<OVRINResponseResultzqv> results;
    // Both submissions carry the same list and are sent before either is answered, so the server
    // has to settle which one counts.
    for (int i = 0; i < 2; ++i)
        OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(
            answerList, QString::number(record), [&results](const OVRINResponseResultzqv& r) { results.append(r); });
    ASSERT_TRUE(spinUntil([&] { return results.size() == 2; }));
    // Either submission may win and the answers may come in either order, so the accepted one is
    // searched for. The result is checked against the end before it is read.
    const auto accepted = std::find_if(results.cbegin(), results.cend(), [](const auto& r) { return r.isSuccess(); });
    ASSERT_NE(accepted, results.cend());
    EXPECT_EQ(std::count_if(results.cbegin(), results.cend(), [](const auto& r) { return r.isSuccess(); }), 1);
    EXPECT_DOUBLE_EQ(accepted->responseJson().toObject().value("cashback").toDouble(), 10.0);
    EXPECT_EQ(accepted->responseJson().toObject().value("trueCount").toInteger(), 3);
    EXPECT_EQ(rewardFlows(), (QStringList{"10.00"}));
    EXPECT_NEAR(balanceOf(userId, accountId).toDouble() - before.toDouble(), 10.0, 1e-9);

    // Answered: the list now carries the right answers, the explanations and the choices.
    const QList<OVRINLivingAnswerModelzqv> reviewed = readQuestions(record);
    ASSERT_EQ(reviewed.size(), 3);
    for (int i = 0; i < reviewed.size(); ++i) {
        // The right answers stand in the same order as the questions, so index i pairs a question
        // with its key. The test filled in its choices by the same rule.
        EXPECT_EQ(reviewed.at(i).answer, rightKeys().at(i));
        EXPECT_EQ(reviewed.at(i).userAnswer, rightKeys().at(i));
    }
    EXPECT_FALSE(reviewed.first().analyze.isEmpty());
    const std::optional<OVRINLivingRewardProgressModelzqv> progress = readProgress(record);
    ASSERT_TRUE(progress);
    // The same amount appears in three forms: the number 10.0 in the submission's answer, the text
    // 10.00 on the ledger and the text 10 in the progress.
    EXPECT_EQ(progress->answerRewardCashback, QStringLiteral("10"));
    EXPECT_EQ(progress->trueAnswerCount, 3);
    // Index 2 is the 20-minute step. It reads as received though no claim was sent for it, because
    // the quiz paid it.
    EXPECT_EQ(progress->rewardList.at(2).status, live_reward_status::kReceived);
}

TEST_F(PlaybackRewards, AQuizNotOpenYetOrHalfRightPaysNothing) {
    const QString userId = signInTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    // The time given is 3600 * 1000 = 3,600,000 milliseconds ahead of now, one hour, so this
    // recording's quiz is not open yet. Its questions can be read all the same.
    const qint64 later = newRecording(QStringLiteral("LIVING"), QDateTime::currentMSecsSinceEpoch() + 3600 * 1000);
    QList<OVRINLivingAnswerModelzqv> questions = readQuestions(later);
    ASSERT_EQ(questions.size(), 3);
    const OVRINResponseResultzqv closed = await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(OVRINLivingAnswerModelzqv::answerList(questions),
                                                                   QString::number(later), done);
    });
    EXPECT_NE(closed.responseCode, 200);

    const qint64 open = newRecording(QStringLiteral("END"));
    watch(userId, open, 20 * 60);
    // The questions are read again for the second record, so the choices below go into its own,
    // unanswered list and not into the one read for the first record.
    questions = readQuestions(open);
    questions[0].userAnswer = rightKeys().at(0);
    questions[1].userAnswer = QStringLiteral("C"); // wrong; the third is left out
    const OVRINResponseResultzqv half = await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(OVRINLivingAnswerModelzqv::answerList(questions),
                                                                   QString::number(open), done);
    });
    // A wrong or missing answer is not an error: the submission is accepted with 200, counts one
    // right answer and pays 0.
    ASSERT_EQ(half.responseCode, 200) << half.responseMessage.toStdString();
    EXPECT_EQ(half.responseJson().toObject().value("trueCount").toInteger(), 1);
    EXPECT_DOUBLE_EQ(half.responseJson().toObject().value("cashback").toDouble(), 0.0);
    EXPECT_TRUE(rewardFlows().isEmpty());
    const QList<OVRINLivingAnswerModelzqv> reviewed = readQuestions(open);
    EXPECT_EQ(reviewed.at(2).userAnswer, QString()) << "a question left out stays unanswered";
    // The quiz's step paid nothing, and says so, however long the user watches.
    watch(userId, open, 25 * 60);
    // With the 20 minutes from before, 45 have been watched. The first two steps can still be
    // claimed because this test sends no claim, while the used-up quiz keeps the third from
    // opening.
    EXPECT_EQ(stepStatuses(userId, open), (QStringList{"CAN_RECEIVE", "CAN_RECEIVE", "UN_RECEIVE"}));
}

// The quiz's step is its record's 20-minute step: a quiz sent before those minutes are
// watched is refused and keeps nothing, so the step neither pays nor reads as received;
// sent once they are watched, it pays the step and the step reads as received.
TEST_F(PlaybackRewards, TheQuizStepPaysAndReadsReceivedOnlyOnceItsMinutesAreWatched) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("LIVE"));
    approveIdentity(userId);
    syncManager();
    const qint64 record = newRecording(QStringLiteral("LIVING"));
    const QString before = balanceOf(userId, accountId);
    // 60 + 59 is 119 seconds, one short of two minutes and far below the first step at 300, so
    // none of the steps is open yet.
    watch(userId, record, 60 + 59);
    QList<OVRINLivingAnswerModelzqv> questions = readQuestions(record);
    ASSERT_EQ(questions.size(), 3);
    for (int i = 0; i < questions.size(); ++i)
        questions[i].userAnswer = rightKeys().at(i);
    // Both submissions go through this one function with the same right answers, so the watched
    // time is the only thing that differs between the refusal and the payment.
    const auto submit = [&] {
        return await([&](auto done) {
            OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(OVRINLivingAnswerModelzqv::answerList(questions),
                                                                       QString::number(record), done);
        });
    };
    const OVRINResponseResultzqv early = submit();
    EXPECT_NE(early.responseCode, 200);
    EXPECT_EQ(early.responseMessage, QStringLiteral("Keep watching to earn this reward"));
    EXPECT_TRUE(rewardFlows().isEmpty());
    EXPECT_EQ(stepStatuses(userId, record), (QStringList{"UN_RECEIVE", "UN_RECEIVE", "UN_RECEIVE"}));
    EXPECT_TRUE(readQuestions(record).first().answer.isEmpty()) << "nothing answered was kept";

    // 1200 - 119 = 1081 more seconds bring the total to exactly 1200, so this also checks that the
    // step opens at its limit and not just beyond it.
    watch(userId, record, 20 * 60 - 119);
    const OVRINResponseResultzqv due = submit();
    ASSERT_EQ(due.responseCode, 200) << due.responseMessage.toStdString();
    EXPECT_EQ(rewardFlows(), (QStringList{"10.00"}));
    EXPECT_NEAR(balanceOf(userId, accountId).toDouble() - before.toDouble(), 10.0, 1e-9);
    EXPECT_EQ(stepStatuses(userId, record).last(), QStringLiteral("RECEIVED"));
}

// Rewards are real money: with a demo account only, no step and no quiz pays, the answer
// says a live account is needed, and no step reads as received.
TEST_F(PlaybackRewards, WithOnlyADemoAccountNothingIsPaidAndALiveAccountIsAskedFor) {
    const QString userId = signInTrader();
    const QString accountId = openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    const qint64 record = newRecording(QStringLiteral("END"));
    const QString before = balanceOf(userId, accountId);
    // 25 minutes lie past all three steps, so watched time cannot be the reason for the refusals
    // that follow.
    watch(userId, record, 25 * 60);

    for (const QString& time : {QStringLiteral("5"), QStringLiteral("10")}) {
        const OVRINResponseResultzqv claim = await([&](auto done) {
            OVRINLivingNetServicezqv::ovrin_receiveWatchRewardWithRecordId(QString::number(record), time, done);
        });
        EXPECT_NE(claim.responseCode, 200) << time.toStdString();
        EXPECT_EQ(claim.responseMessage, QStringLiteral("A live account is needed to receive rewards"));
    }
    QList<OVRINLivingAnswerModelzqv> questions = readQuestions(record);
    ASSERT_EQ(questions.size(), 3);
    for (int i = 0; i < questions.size(); ++i)
        questions[i].userAnswer = rightKeys().at(i);
    const OVRINResponseResultzqv quiz = await([&](auto done) {
        OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(OVRINLivingAnswerModelzqv::answerList(questions),
                                                                   QString::number(record), done);
    });
    EXPECT_NE(quiz.responseCode, 200);
    EXPECT_EQ(quiz.responseMessage, QStringLiteral("A live account is needed to receive rewards"));

    EXPECT_TRUE(rewardFlows().isEmpty());
    // The balances are compared as text, without a tolerance, because nothing at all may have been
    // booked.
    EXPECT_EQ(balanceOf(userId, accountId), before);
    // The third step stays open here too, unlike after an accepted quiz with wrong answers: a
    // refused submission does not use the quiz up.
    EXPECT_EQ(stepStatuses(userId, record), (QStringList{"CAN_RECEIVE", "CAN_RECEIVE", "CAN_RECEIVE"}))
        << "nothing paid reads as received";
}

TEST_F(PlaybackRewards, TheRecordingIsServedWholeAndInRanges) {
    const qint64 record = newRecording();
    const OVRINResponseResultzqv detail = await([record](auto done) {
        OVRINLivingNetServicezqv::ovrin_recordDetailWithModelClass<OVRINLivingPlaybackModelzqv>(record, done);
    });
    const auto* model = detail.responseDataAs<OVRINLivingPlaybackModelzqv>();
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->videoUrl.startsWith(QLatin1String("http")));
    QNetworkAccessManager network;
    // The requests go straight to the server, whatever proxy the machine is set up with.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkReply* whole = network.get(QNetworkRequest(QUrl(model->videoUrl)));
    ASSERT_TRUE(spinUntil([whole] { return whole->isFinished(); }, 60000));
    // A reply's bytes can be read out only once, so they are kept here; the range checks below
    // compare against this copy.
    const QByteArray file = whole->readAll();
    EXPECT_EQ(whole->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The ranges below reach up to byte 1000 and back 50 bytes from the end, so the file has to be
    // clearly larger than that for the expected lengths to hold.
    ASSERT_GT(file.size(), 10000);
    // An MP4 file begins with a four-byte box size followed by the four letters of the box type,
    // hence the offset of 4.
    EXPECT_EQ(file.mid(4, 4), QByteArray("ftyp")) << "an MP4 file";
    // The record gives the length of the recording it serves.
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile saved(dir.filePath(QStringLiteral("recording.mp4")));
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(file);
        // Closing writes out what is still buffered, so the probe, which opens the file by its
        // name, finds it complete. The directory and the file go when this block ends.
        saved.close();
        platform::MediaModule* media = platform::mediaModule();
        ASSERT_TRUE(media);
        const platform::MediaProbeAnswer probed = media->probe(saved.fileName(), false, std::chrono::seconds(20));
        ASSERT_TRUE(probed.durationSeconds.has_value());
        // The record counts in milliseconds and the probe in seconds. Half a second of difference
        // is allowed: 60300 against a probed 60.0 passes, 60600 does not.
        EXPECT_NEAR(double(model->videoDuration) / 1000, *probed.durationSeconds, 0.5);
    }
    // Both ends of a byte range count, so 0-99 is 100 bytes. An open end runs to the last byte,
    // and -50 means the last 50 bytes. The last case starts at the file's size, one past its final
    // byte, so nothing can be served and 416 is expected.
    const struct {
        QByteArray range;
        int status;
        qint64 first;
        qint64 length;
    } cases[] = {{"bytes=0-99", 206, 0, 100},
                 {"bytes=1000-", 206, 1000, file.size() - 1000},
                 {"bytes=-50", 206, file.size() - 50, 50},
                 {"bytes=" + QByteArray::number(file.size()) + "-", 416, 0, 0}};
    for (const auto& c : cases) {
        QNetworkRequest request{QUrl(model->videoUrl)};
        request.setRawHeader("Range", c.range);
        QNetworkReply* part = network.get(request);
        ASSERT_TRUE(spinUntil([part] { return part->isFinished(); }));
        EXPECT_EQ(part->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), c.status) << c.range.constData();
        // With 416 there is no part of the file to compare, so only its status is checked.
        if (c.status == 206) {
            EXPECT_EQ(part->readAll(), file.mid(c.first, c.length)) << c.range.constData();
        }
        // The caller has to let go of a reply once it is read; deleteLater leaves that to the
        // event loop, after the reply's own signals are done.
        part->deleteLater();
    }
    whole->deleteLater();
}

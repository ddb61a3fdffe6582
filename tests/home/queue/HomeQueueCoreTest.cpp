// The home alert queue's parts that need no server: the one-at-a-time steps, the version
// comparison and the show-once identifiers of the genius and profit results.

#include "home/core/queue/HomeAlertModels.h"
#include "home/core/queue/HomeSerialOperationQueue.h"
#include "home/core/queue/OVRINPreLoadWaitOperationzqv.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// The result is true only when the old version is strictly lower, so equal versions give false.
// "1.2" against "1.10" is true because 2 < 10 as integers, though plain text order would put
// "1.10" first; "1.2" against "1.2.0" is false because the missing third part counts as 0.
TEST(HomeVersionCompare, ComponentsCompareAsIntegersWithMissingOnesCountingAsZero) {
    struct Case {
        const char* oldVersion;
        const char* newVersion;
        bool lower;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", false}, {"1.2", "1.10", true},  {"1.10", "1.2", false}, {"1.2.0", "1.2.1", true},
        {"2.0", "1.9.9", false}, {"1.2.3", "1.2.3", false}, {"0.9", "1", true},  {"1.2.3.4", "1.2.3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ovrin_compareOldVersion(QString::fromLatin1(c.oldVersion), QString::fromLatin1(c.newVersion)), c.lower)
            << c.oldVersion << " vs " << c.newVersion;
}

TEST(HomeWaitOperation, StepsRunOneAfterAnotherAndEachEndsOnceThroughItsDone) {
    HomeSerialOperationQueue queue;
    QStringList log;
    // Holding the first step's Done out here lets the test decide when that step ends.
    OVRINPreLoadWaitOperationzqv::Done firstDone;
    queue.addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>([&](OVRINPreLoadWaitOperationzqv::Done done) {
        log.append(QStringLiteral("first"));
        firstDone = done;
    }));
    queue.addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>([&](OVRINPreLoadWaitOperationzqv::Done done) {
        log.append(QStringLiteral("second"));
        done();
        done();   // a second call changes nothing
    }));
    queue.addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>([&](OVRINPreLoadWaitOperationzqv::Done done) {
        log.append(QStringLiteral("third"));
        done();
    }));
    // firstDone stays empty until the first body runs, so its being set shows that the step has
    // started. The ASSERT leaves the test on a timeout, before the empty Done could be called
    // below.
    ASSERT_TRUE(testing_support::spinUntil([&] { return bool(firstDone); }, 2000));
    // Gives a wrongly early second step time to show itself; checked at once, the log could hold
    // one entry merely because nothing else had had a turn.
    testing_support::spinFor(50);
    // The second waits while the first has not ended.
    EXPECT_EQ(log, QStringList{QStringLiteral("first")});
    // The count includes the running step: one out and two waiting make 3.
    EXPECT_EQ(queue.operationCount(), 3);
    firstDone();
    // The repeated call must not end the second step in place of the first or upset the count.
    firstDone();
    ASSERT_TRUE(testing_support::spinUntil([&] { return queue.operationCount() == 0; }, 2000));
    EXPECT_EQ(log, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}

TEST(HomeWaitOperation, ACancelledStepEndsWithoutRunningItsBody) {
    HomeSerialOperationQueue queue;
    bool ran = false;
    // This body drops its Done without calling it, so the step stays executing once started.
    auto blocker = std::make_shared<OVRINPreLoadWaitOperationzqv>([](OVRINPreLoadWaitOperationzqv::Done) {});
    auto cancelled = std::make_shared<OVRINPreLoadWaitOperationzqv>([&](OVRINPreLoadWaitOperationzqv::Done done) {
        ran = true;
        done();
    });
    // Cancelled before it is queued, the step must still finish and leave the queue, or the count
    // would never reach 0.
    cancelled->cancel();
    queue.addOperation(cancelled);
    ASSERT_TRUE(testing_support::spinUntil([&] { return queue.operationCount() == 0; }, 2000));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(cancelled->isFinished());
    // A step added after the cancelled one must still start, which shows that the cancelled step
    // did not block the queue.
    queue.addOperation(blocker);
    ASSERT_TRUE(testing_support::spinUntil([&] { return blocker->isExecuting(); }, 2000));
}

// A queue can go (the alert manager is made anew) while a step of it is still out, or while
// the start of its next step waits for the next turn: neither then reaches the queue.
TEST(HomeWaitOperation, AQueueThatIsGoneStartsNothingWhenItsStepEnds) {
    // True leaves the next step's start pending when the queue goes; false calls a Done that has
    // outlived its queue.
    for (const bool endedBeforeGone : {true, false}) {
        SCOPED_TRACE(endedBeforeGone ? "ended, then gone" : "gone, then ended");
        auto queue = std::make_unique<HomeSerialOperationQueue>();
        OVRINPreLoadWaitOperationzqv::Done firstDone;
        bool secondRan = false;
        queue->addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>(
            [&](OVRINPreLoadWaitOperationzqv::Done done) { firstDone = done; }));
        queue->addOperation(std::make_shared<OVRINPreLoadWaitOperationzqv>([&](OVRINPreLoadWaitOperationzqv::Done done) {
            secondRan = true;
            done();
        }));
        ASSERT_TRUE(testing_support::spinUntil([&] { return bool(firstDone); }, 2000));
        // No event loop turn is run between this call and the reset, so the second step has had no
        // turn in which to start.
        if (endedBeforeGone)
            firstDone();
        queue.reset();
        if (!endedBeforeGone)
            firstDone();
        // Lets anything still pending run while secondRan, captured by reference, is alive.
        testing_support::spinFor(50);
        EXPECT_FALSE(secondRan);
    }
}

// Local noon is twelve hours from either midnight, so a small clock shift cannot move the
// timestamp to another day.
qint64 msAt(int year, int month, int day) { return QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch(); }

TEST(HomeAlertModels, TheGeniusResultNamesUserKindAndPeriodUnlessTheServerNamedIt) {
    // With both rankings set the month wins, even though the week's 2 is the smaller number.
    OVRINGeniusEjectModelzqv both;
    both.monthRanking = 4;
    both.weekRanking = 2;
    both.monthStartTime = QString::number(msAt(2026, 12, 1));
    both.monthEndTime = QString::number(msAt(2026, 12, 31));
    both.weekStartTime = QString::number(msAt(2026, 12, 14));
    both.weekEndTime = QString::number(msAt(2026, 12, 20));
    EXPECT_EQ(both.type(), "MONTH");
    EXPECT_EQ(both.showOnceIdentifier(QStringLiteral("9001")), "9001-MONTH-20261201-20261231");

    OVRINGeniusEjectModelzqv weekly = both;
    // A ranking of 0 counts as none, so the type and both dates now come from the week. The empty
    // user id becomes UNLOGIN.
    weekly.monthRanking = 0;
    EXPECT_EQ(weekly.type(), "WEEK");
    EXPECT_EQ(weekly.showOnceIdentifier(QString()), "UNLOGIN-WEEK-20261214-20261220");

    // With nothing set, the kind is NONE and each missing date is written as eight zeros, so the
    // identifier keeps its four parts.
    OVRINGeniusEjectModelzqv none;
    EXPECT_EQ(none.showOnceIdentifier(QStringLiteral("7")), "7-NONE-00000000-00000000");

    OVRINGeniusEjectModelzqv named = both;
    // The server's identifier replaces the whole text, including the user id "7".
    named.identifier = QStringLiteral("server-named");
    EXPECT_EQ(named.showOnceIdentifier(QStringLiteral("7")), "server-named");

    OVRINProfitBecomeModelzqv profit;
    // The date goes in unchanged, dashes included, after the year argument, which is why 2026
    // appears twice in the result.
    profit.date = QStringLiteral("2026-12-17");
    EXPECT_EQ(profit.showOnceIdentifier(QStringLiteral("7"), 2026), "7-PROFIT-2026-2026-12-17");
    EXPECT_EQ(profit.showOnceIdentifier(QString(), 2026), "UNLOGIN-PROFIT-2026-2026-12-17");
}

} // namespace

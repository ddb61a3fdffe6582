/*
 * Checks how work reaches the main thread and how timers keep time. Queued blocks and timers run
 * only while the event loop turns, so the tests turn it themselves with spinUntil() and spinFor().
 * Blocks write to locals of the test by reference, which is why each test waits for its outcome
 * before it ends.
 */
#include "platform/core/MainQueue.h"
#include "platform/core/Timer.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

TEST(MainQueue, RunIsImmediateOnMainAndQueuedFromWorkers) {
    bool ran = false;
    MainQueue::run([&] { ran = true; });
    EXPECT_TRUE(ran);

    bool asyncRan = false;
    MainQueue::async([&] { asyncRan = true; });
    // Even on the main thread async() only queues; the block waits for the loop to turn.
    EXPECT_FALSE(asyncRan);
    EXPECT_TRUE(testing_support::spinUntil([&] { return asyncRan; }));

    // Atomic because its address is handed to a block started from another thread.
    std::atomic<bool> onMain{false};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        MainQueue::run([&] { onMain = MainQueue::isMainThread(); });
    }));
    worker->start();
    // The worker ends while the main thread is blocked here, so the block it queued must outlive
    // it and run in the loop below.
    worker->wait();
    EXPECT_TRUE(testing_support::spinUntil([&] { return onMain.load(); }));
}

TEST(MainQueue, AfterWaitsAndIsDroppedWithItsContext) {
    QElapsedTimer clock;
    clock.start();
    qint64 firedAt = -1;
    MainQueue::after(60ms, [&] { firedAt = clock.elapsed(); });
    auto* context = new QObject;
    bool dropped = true;
    // Due well before the 60 ms block, so once that one has fired, this one would have run too had
    // it not been dropped with its context.
    MainQueue::after(10ms, [&] { dropped = false; }, context);
    delete context;
    ASSERT_TRUE(testing_support::spinUntil([&] { return firedAt >= 0; }));
    // Leaves 5 ms for a timer that comes slightly early.
    EXPECT_GE(firedAt, 55);
    EXPECT_TRUE(dropped);
}

TEST(Timer, RepeatsUntilInvalidatedAndStopsWhenTargetDies) {
    auto* target = new QObject;
    int fired = 0;
    auto timer = Timer::scheduled(5ms, true, target, [&] { ++fired; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return fired >= 3; }));
    delete target;
    // Read straight after the deletion with no turn of the loop between, so any later tick shows
    // as a difference.
    const int atDeath = fired;
    testing_support::spinFor(40); // several of its periods: the time is the subject
    EXPECT_EQ(fired, atDeath);
    EXPECT_FALSE(timer->isValid());
}

TEST(Timer, OneShotFiresOnceAndPauseHoldsIt) {
    QObject target;
    int fired = 0;
    auto once = Timer::scheduled(5ms, false, &target, [&] { ++fired; });
    testing_support::spinFor(40); // well past its one time: the time is the subject
    EXPECT_EQ(fired, 1);
    // A one-shot timer invalidates itself once it has fired.
    EXPECT_FALSE(once->isValid());

    int ticks = 0;
    auto repeating = Timer::scheduled(20ms, true, &target, [&] { ++ticks; });
    // Paused before the loop turns for the first time, so not even one tick can slip through.
    repeating->pause();
    testing_support::spinFor(60); // several periods paused: the time is the subject
    EXPECT_EQ(ticks, 0);
    repeating->resume();
    EXPECT_TRUE(testing_support::spinUntil([&] { return ticks >= 2; }));
}

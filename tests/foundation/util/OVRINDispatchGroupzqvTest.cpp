#include "foundation/util/OVRINDispatchGroupzqv.h"

#include "support/TestSupport.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using testing_support::spinUntil;

TEST(OVRINDispatchGroupzqv, NotifyWithNothingOutstandingRunsOnTheNextTurn) {
    OVRINDispatchGroupzqv group;
    bool ran = false;
    group.notify([&] { ran = true; });
    EXPECT_FALSE(ran);   // never inside the call
    EXPECT_TRUE(spinUntil([&] { return ran; }, 1000));
}

TEST(OVRINDispatchGroupzqv, NotifyWaitsForEveryLeave) {
    OVRINDispatchGroupzqv group;
    int runs = 0;
    group.enter();
    group.enter();
    group.notify([&] { ++runs; });
    group.leave();
    testing_support::spinFor(20);
    EXPECT_EQ(runs, 0);
    group.leave();
    EXPECT_EQ(runs, 0);   // on the main queue, not inside leave
    EXPECT_TRUE(spinUntil([&] { return runs == 1; }, 1000));
    // A block runs once; a later round needs a new notify.
    group.enter();
    group.leave();
    testing_support::spinFor(20);
    EXPECT_EQ(runs, 1);
}

TEST(OVRINDispatchGroupzqv, LastLeaveOnAnotherThreadStillNotifiesOnTheMainThread) {
    OVRINDispatchGroupzqv group;
    std::atomic<bool> onMain{false};
    std::atomic<bool> ran{false};
    const QThread* mainThread = QThread::currentThread();
    for (int i = 0; i < 8; ++i)
        group.enter();
    group.notify([&] {
        onMain = QThread::currentThread() == mainThread;
        ran = true;
    });
    std::vector<std::thread> workers;
    for (int i = 0; i < 8; ++i)
        workers.emplace_back([group] { OVRINDispatchGroupzqv(group).leave(); });   // a copy shares the group
    for (auto& t : workers)
        t.join();
    EXPECT_EQ(group.group()->outstanding(), 0);
    EXPECT_TRUE(spinUntil([&] { return ran.load(); }, 1000));
    EXPECT_TRUE(onMain);
}

TEST(OVRINDispatchGroupzqv, UnbalancedLeaveIsIgnored) {
    OVRINDispatchGroupzqv group;
    group.leave();
    EXPECT_EQ(group.group()->outstanding(), 0);
    group.enter();
    bool ran = false;
    group.notify([&] { ran = true; });
    testing_support::spinFor(20);
    EXPECT_FALSE(ran);   // the stray leave did not count against this enter
    group.leave();
    EXPECT_TRUE(spinUntil([&] { return ran; }, 1000));
}

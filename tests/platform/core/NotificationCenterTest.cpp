/*
 * Registers callbacks on the shared default center and checks which ones a post reaches, in what
 * order and on which thread. A registration joins an owner object, a name and optionally one
 * sender, and it ends when it is removed or its owner is destroyed. The tests rely on that, as
 * their owners are locals while the center outlives them.
 */
#include "platform/core/NotificationCenter.h"
#include "support/TestSupport.h"

#include <QThread>
#include <gtest/gtest.h>

using platform::Notification;
using platform::NotificationCenter;

TEST(NotificationCenter, DeliversInOrderFiltersBySenderAndForgetsDestroyedOwners) {
    auto& center = NotificationCenter::defaultCenter();
    QStringList seen;
    int senderA = 0, senderB = 0;
    QObject first, second;
    auto* third = new QObject;
    center.addObserver(&first, "kUserInfoChangeNotification", [&](const Notification&) { seen << "first"; });
    center.addObserver(&second, "kUserInfoChangeNotification", [&](const Notification& n) {
        seen << "second:" + n.userInfo.value("who").toString();
    }, &senderA);
    center.addObserver(third, "kUserInfoChangeNotification", [&](const Notification&) { seen << "third"; });
    center.addObserver(&first, "kOtherNotification", [&](const Notification&) { seen << "other"; });

    center.post("kUserInfoChangeNotification", &senderA, {{"who", "a"}});
    EXPECT_EQ(seen, (QStringList{"first", "second:a", "third"}));

    seen.clear();
    delete third;
    // The second observer asked for senderA only and the third owner is gone, so one callback is
    // left.
    center.post("kUserInfoChangeNotification", &senderB);
    EXPECT_EQ(seen, QStringList{"first"});

    seen.clear();
    // Removal goes by owner and name together: the same owner still answers the other notification
    // below.
    center.removeObserver(&first, "kUserInfoChangeNotification");
    center.post("kUserInfoChangeNotification", &senderA, {{"who", "b"}});
    center.post("kOtherNotification");
    EXPECT_EQ(seen, (QStringList{"second:b", "other"}));
}

TEST(NotificationCenter, ObserverRemovedDuringDeliveryIsNotCalled) {
    auto& center = NotificationCenter::defaultCenter();
    QObject a;
    auto* b = new QObject;
    int bCalls = 0;
    // This observer was added first, so it destroys the next one's owner while the post is still
    // being delivered.
    center.addObserver(&a, "kRemoval", [&](const Notification&) { delete b; });
    center.addObserver(b, "kRemoval", [&](const Notification&) { ++bCalls; });
    center.post("kRemoval");
    EXPECT_EQ(bCalls, 0);
}

TEST(NotificationCenter, PostFromAnotherThreadIsDeliveredOnTheMainThread) {
    auto& center = NotificationCenter::defaultCenter();
    QObject owner;
    QThread* deliveredOn = nullptr;
    QVariantMap info;
    center.addObserver(&owner, "kIDFADidChangeNotification", [&](const Notification& n) {
        deliveredOn = QThread::currentThread();
        info = n.userInfo;
    });
    std::unique_ptr<QThread> worker(QThread::create([&] {
        center.post("kIDFADidChangeNotification", nullptr, {{"idfa", "0000-1111"}});
    }));
    worker->start();
    worker->wait();
    // Waiting for the worker blocks this thread without running its event loop, so the delivery
    // must still be pending here.
    EXPECT_EQ(deliveredOn, nullptr) << "a post from another thread must not run on that thread";
    ASSERT_TRUE(testing_support::spinUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    EXPECT_EQ(info.value("idfa").toString(), "0000-1111");
}

#include "foundation/util/GCDMulticastDelegate.h"
#include "foundation/util/ZQHProxy.h"

#include "support/TestSupport.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using testing_support::spinFor;
using testing_support::spinUntil;

namespace {
class TickListener {
public:
    virtual ~TickListener() = default;
    virtual void didReceiveTick(const QString& symbol, double bid) = 0;
    virtual int unreadCount() { return 0; }
};

class Listener : public QObject, public TickListener {
public:
    Listener(QString name, QStringList* log) : m_name(std::move(name)), m_log(log) {}
    void didReceiveTick(const QString& symbol, double bid) override {
        m_log->append(QStringLiteral("%1:%2:%3").arg(m_name, symbol).arg(bid));
        if (onTick)
            onTick();
    }
    int unreadCount() override {
        m_log->append(m_name + ":unread");
        return 7;
    }
    std::function<void()> onTick;

private:
    QString m_name;
    QStringList* m_log;
};

class ChartListener : public Listener {
public:
    using Listener::Listener;
};

// Implements the interface but is no QObject, so it cannot be watched.
class PlainListener : public TickListener {
public:
    void didReceiveTick(const QString&, double) override { ++calls; }
    int calls = 0;
};

class Multicast : public ::testing::Test {
protected:
    void tick(const QString& symbol = "EURUSD", double bid = 1.5) {
        delegates.forwardInvocation(&TickListener::didReceiveTick, symbol, bid);
    }
    QStringList log;
    GCDMulticastDelegate<TickListener> delegates;
};
} // namespace

TEST_F(Multicast, SynchronousDeliveryReachesEveryListenerInOrderBeforeReturning) {
    Listener a("a", &log), b("b", &log);
    delegates.addDelegate(&a);
    delegates.addDelegate(&b);
    delegates.addDelegate(&a);   // twice: called twice
    tick();
    EXPECT_EQ(log, (QStringList{"a:EURUSD:1.5", "b:EURUSD:1.5", "a:EURUSD:1.5"}));
    EXPECT_EQ(delegates.count(), 3u);

    delegates.removeDelegate(&a);   // both entries
    EXPECT_EQ(delegates.count(), 1u);
    log.clear();
    tick();
    EXPECT_EQ(log, QStringList{"b:EURUSD:1.5"});
}

TEST_F(Multicast, MainQueueDeliveryWaitsForTheMainLoopAndKeepsTheSentValues) {
    Listener a("a", &log);
    delegates.addDelegate(&a, DelegateQueue::Main);
    QString symbol = "XAUUSD";
    delegates.forwardInvocation(&TickListener::didReceiveTick, symbol, 2.0);
    symbol = "changed";
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(spinUntil([&] { return !log.isEmpty(); }, 1000));
    EXPECT_EQ(log, QStringList{"a:XAUUSD:2"});
}

TEST_F(Multicast, QueuedMessagesSentTogetherArriveTogetherInOrder) {
    Listener a("a", &log), b("b", &log);
    delegates.addDelegate(&a, DelegateQueue::Main);
    delegates.addDelegate(&b, DelegateQueue::Main);
    // Work handed to the main loop between two messages of a burst runs after the whole
    // burst: the burst waits in one batch, handed to the loop with its first message.
    tick("EURUSD", 1);
    platform::MainQueue::async([&] { log.append("other work"); });
    tick("GBPUSD", 2);
    // A message sent while the batch is delivered goes to the next batch.
    a.onTick = [&] {
        a.onTick = nullptr;
        tick("USDJPY", 3);
    };
    ASSERT_TRUE(spinUntil([&] { return log.size() == 7; }, 1000));
    EXPECT_EQ(log, (QStringList{"a:EURUSD:1", "b:EURUSD:1", "a:GBPUSD:2", "b:GBPUSD:2", "other work",
                                "a:USDJPY:3", "b:USDJPY:3"}));
}

// The listeners of each queued message are those of its sending, also when they change
// within one burst, and bursts of later turns are delivered in their own turn.
TEST_F(Multicast, EachQueuedMessageReachesTheListenersOfItsSending) {
    Listener a("a", &log), b("b", &log);
    delegates.addDelegate(&a, DelegateQueue::Main);
    tick("EURUSD", 1);
    delegates.addDelegate(&b, DelegateQueue::Main);
    tick("GBPUSD", 2);
    delegates.removeDelegate(&a);
    tick("USDJPY", 3);
    ASSERT_TRUE(spinUntil([&] { return log.size() == 4; }, 1000));
    EXPECT_EQ(log, (QStringList{"a:EURUSD:1", "a:GBPUSD:2", "b:GBPUSD:2", "b:USDJPY:3"}));

    for (int turn = 4; turn <= 6; ++turn) {
        log.clear();
        tick("XAUUSD", turn);
        EXPECT_TRUE(log.isEmpty());
        ASSERT_TRUE(spinUntil([&] { return !log.isEmpty(); }, 1000));
        EXPECT_EQ(log, QStringList{QStringLiteral("b:XAUUSD:%1").arg(turn)});
    }
}

TEST_F(Multicast, QueuedBatchOutlivesItsSender) {
    Listener a("a", &log);
    auto sender = std::make_unique<GCDMulticastDelegate<TickListener>>();
    sender->addDelegate(&a, DelegateQueue::Main);
    sender->forwardInvocation(&TickListener::didReceiveTick, QStringLiteral("US30"), 4.0);
    sender.reset();
    ASSERT_TRUE(spinUntil([&] { return !log.isEmpty(); }, 1000));
    EXPECT_EQ(log, QStringList{"a:US30:4"});
}

TEST_F(Multicast, RemovalByQueueTakesOnlyThatQueuesEntries) {
    Listener a("a", &log);
    delegates.addDelegate(&a, DelegateQueue::Main);
    delegates.addDelegate(&a);
    delegates.removeDelegate(&a, DelegateQueue::Main);
    ASSERT_EQ(delegates.count(), 1u);
    tick();
    EXPECT_EQ(log, QStringList{"a:EURUSD:1.5"});   // the synchronous entry is left
    spinFor(20);
    EXPECT_EQ(log.size(), 1);

    delegates.removeDelegate(nullptr);
    delegates.removeDelegate(&a, DelegateQueue::None);   // none: every entry
    EXPECT_EQ(delegates.count(), 0u);
}

TEST_F(Multicast, NullAndUnwatchableListenersAreNotAdded) {
    delegates.addDelegate(static_cast<Listener*>(nullptr));
    PlainListener plain;
    delegates.addDelegate(&plain);
    EXPECT_EQ(delegates.count(), 0u);
    tick();   // an empty list accepts every message
    EXPECT_EQ(plain.calls, 0);
}

TEST_F(Multicast, DestroyedListenerIsSkippedAndDroppedAtTheNextMessage) {
    Listener a("a", &log);
    auto* b = new Listener("b", &log);
    delegates.addDelegate(&a);
    delegates.addDelegate(b);
    delete b;
    EXPECT_EQ(delegates.count(), 2u);   // still counted until a message walks the list
    tick();
    EXPECT_EQ(log, QStringList{"a:EURUSD:1.5"});
    EXPECT_EQ(delegates.count(), 1u);
}

TEST_F(Multicast, ListenerDestroyedMidDeliveryIsNeverCalled) {
    Listener first("first", &log);
    auto* second = new Listener("second", &log);
    auto* third = new Listener("third", &log);
    Listener last("last", &log);
    delegates.addDelegate(&first);
    delegates.addDelegate(second);
    delegates.addDelegate(third, DelegateQueue::Main);
    delegates.addDelegate(&last);
    // The first listener's reaction destroys two listeners further down the list.
    first.onTick = [&] {
        delete second;
        delete third;
        first.onTick = nullptr;
    };
    tick();
    EXPECT_EQ(log, (QStringList{"first:EURUSD:1.5", "last:EURUSD:1.5"}));
    EXPECT_EQ(delegates.count(), 2u);
    spinFor(20);
    EXPECT_EQ(log.size(), 2);
}

TEST_F(Multicast, ListenerDestroyedBeforeItsQueuedDeliveryIsNotCalled) {
    auto* a = new Listener("a", &log);
    delegates.addDelegate(a, DelegateQueue::Main);
    tick();
    delete a;
    spinFor(20);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Multicast, ChangesDuringDeliveryApplyFromTheNextMessage) {
    Listener a("a", &log), b("b", &log), added("added", &log);
    delegates.addDelegate(&a);
    delegates.addDelegate(&b);
    a.onTick = [&] {
        delegates.removeDelegate(&b);
        delegates.addDelegate(&added);
        a.onTick = nullptr;
    };
    tick("EURUSD", 1);
    // A removed listener is not called again, an added one not yet.
    EXPECT_EQ(log, QStringList{"a:EURUSD:1"});
    tick("EURUSD", 2);
    EXPECT_EQ(log, (QStringList{"a:EURUSD:1", "a:EURUSD:2", "added:EURUSD:2"}));
}

TEST_F(Multicast, ResultsOfListenersAreDiscarded) {
    Listener a("a", &log);
    delegates.addDelegate(&a);
    delegates.forwardInvocation(&TickListener::unreadCount);
    EXPECT_EQ(log, QStringList{"a:unread"});
}

TEST_F(Multicast, CountsAndEnumeratorOverASnapshot) {
    Listener a("a", &log);
    ChartListener chart("chart", &log);
    auto* gone = new ChartListener("gone", &log);
    delegates.addDelegate(&a, DelegateQueue::Main);
    delegates.addDelegate(gone);
    auto enumerator = delegates.delegateEnumerator();
    delegates.addDelegate(&chart);
    delete gone;

    EXPECT_EQ(delegates.countOfClass<ChartListener>(), 1u);
    EXPECT_EQ(delegates.countOfClass<Listener>(), 2u);
    EXPECT_EQ(enumerator.count(), 2u);   // the gone node still counts in the snapshot

    TickListener* next = nullptr;
    DelegateQueue queue = DelegateQueue::None;
    ASSERT_TRUE(enumerator.getNextDelegate(&next, &queue));
    EXPECT_EQ(next, static_cast<TickListener*>(&a));
    EXPECT_EQ(queue, DelegateQueue::Main);
    EXPECT_FALSE(enumerator.getNextDelegate(&next));   // gone skipped, chart added later

    auto byClass = delegates.delegateEnumerator();
    ChartListener* found = nullptr;
    ASSERT_TRUE(byClass.getNextDelegateOfClass(&found));
    EXPECT_EQ(found, &chart);
    EXPECT_FALSE(byClass.getNextDelegateOfClass(&found));

    delegates.removeAllDelegates();
    EXPECT_EQ(delegates.count(), 0u);
}

TEST(ZQHProxy, ForwardsWhileTheTargetLivesAndDropsAfterwards) {
    QStringList log;
    auto* target = new Listener("t", &log);
    ZQHProxy<Listener> proxy(target);
    proxy.forwardInvocation(&Listener::didReceiveTick, QStringLiteral("US30"), 3.0);
    EXPECT_EQ(log, QStringList{"t:US30:3"});
    delete target;
    EXPECT_EQ(proxy.target(), nullptr);
    proxy.forwardInvocation(&Listener::didReceiveTick, QStringLiteral("US30"), 4.0);
    EXPECT_EQ(log.size(), 1);
}

TEST_F(Multicast, SynchronousListenersSeeTheSendersOwnArgumentsQueuedOnesACopy) {
    // With synchronous listeners only, nothing is copied: each sees the sender's object.
    Listener queued("queued", &log);
    class Watcher : public QObject, public TickListener {
    public:
        void didReceiveTick(const QString& symbol, double) override { addresses.append(&symbol); values.append(symbol); }
        QList<const QString*> addresses;
        QStringList values;
    } watcher;
    delegates.addDelegate(&watcher);
    QString symbol = "EURUSD";
    delegates.forwardInvocation(&TickListener::didReceiveTick, symbol, 1.0);
    ASSERT_EQ(watcher.addresses.size(), 1);
    EXPECT_EQ(watcher.addresses.first(), &symbol);

    // Once a listener is queued, every listener of the message gets the values as sent,
    // also when the sender changes its object before the queue runs.
    delegates.addDelegate(&queued, DelegateQueue::Main);
    delegates.forwardInvocation(&TickListener::didReceiveTick, symbol, 2.0);
    symbol = "CHANGED";
    ASSERT_TRUE(spinUntil([&] { return log.contains("queued:EURUSD:2"); }));
    EXPECT_NE(watcher.addresses.last(), &symbol);
    EXPECT_EQ(watcher.values.last(), "EURUSD");

    // Removing the queued listener brings the direct delivery back.
    delegates.removeDelegate(&queued);
    delegates.forwardInvocation(&TickListener::didReceiveTick, symbol, 3.0);
    EXPECT_EQ(watcher.addresses.last(), &symbol);
}

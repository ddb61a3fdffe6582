#pragma once

// One sender, many listeners of one listener interface:
//
//   GCDMulticastDelegate<QZRUserManagerDelegate> m_delegates;
//   m_delegates.addDelegate(screen, DelegateQueue::Main);
//   m_delegates.forwardInvocation(&QZRUserManagerDelegate::userInfoDidChange, info);
//
// Listeners are held weakly. A listener is a QObject that implements the interface (the
// interface itself need not be a QObject); the list watches the QObject, so a listener
// that is destroyed is skipped from then on, never called, also in the middle of a
// delivery and also by a queued delivery still on its way. Its entry is dropped at the
// next message. A listener that is not a QObject cannot be watched and is not added.
//
// Delivery is synchronous on the sender's thread for listeners added without a queue
// (each has been called before forwardInvocation returns), or on a later turn of the main
// loop for listeners added with the main queue. When some listener is queued, the
// arguments are copied once per message, so a queued delivery gets the values as they
// were sent; with synchronous listeners only, each is handed the sender's arguments.
// Queued deliveries of one list travel together: the messages sent before the main loop
// turns wait in one batch, handed to the loop once and delivered in the order they were
// sent, so a burst of messages (a tick repricing many positions) wakes the loop once, not
// once per message and listener. Messages sent while a batch is delivered go to the next.
// Adding, removing and sending happen on one thread.

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVarLengthArray>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

enum class DelegateQueue {
    None,   // synchronous, on the sender's thread; as a removal argument: any queue
    Main,   // the main queue
};

template <class Listener>
struct GCDMulticastDelegateNode {
    GCDMulticastDelegateNode(QObject* object, Listener* listener, DelegateQueue queue)
        : m_object(object), m_listener(listener), m_queue(queue) {}

    // The listener, or null once it is destroyed or the node was removed.
    Listener* delegate() const { return m_object ? m_listener : nullptr; }
    QObject* delegateObject() const { return m_object.data(); }
    void clearDelegate() {
        m_object.clear();
        m_listener = nullptr;
    }
    DelegateQueue delegateQueue() const { return m_queue; }

private:
    QPointer<QObject> m_object;
    Listener* m_listener;
    DelegateQueue m_queue;
};

// A cursor over the list as it was when the enumerator was made. Nodes removed since
// then are passed over; nodes added since then are not seen.
template <class Listener>
class GCDMulticastDelegateEnumerator {
public:
    using Node = GCDMulticastDelegateNode<Listener>;

    explicit GCDMulticastDelegateEnumerator(QList<std::shared_ptr<Node>> nodes)
        : m_delegateNodes(std::move(nodes)), m_numNodes(quint64(m_delegateNodes.size())) {}

    quint64 count() const { return m_numNodes; }
    template <class T>
    quint64 countOfClass() const {
        quint64 n = 0;
        for (const auto& node : m_delegateNodes)
            n += dynamic_cast<T*>(node->delegate()) != nullptr;
        return n;
    }

    // The next live listener and its queue; false at the end.
    bool getNextDelegate(Listener** delegate, DelegateQueue* queue = nullptr) {
        return next([](Listener*) { return true; }, delegate, queue);
    }
    // The same, returning only listeners of type T (or derived from it).
    template <class T>
    bool getNextDelegateOfClass(T** delegate, DelegateQueue* queue = nullptr) {
        Listener* found = nullptr;
        const bool ok = next([](Listener* l) { return dynamic_cast<T*>(l) != nullptr; }, &found, queue);
        if (ok && delegate)
            *delegate = dynamic_cast<T*>(found);
        return ok;
    }

private:
    template <class Accept>
    bool next(Accept accept, Listener** delegate, DelegateQueue* queue) {
        while (m_currentNodeIndex < m_numNodes) {
            const auto& node = m_delegateNodes[qsizetype(m_currentNodeIndex++)];
            Listener* listener = node->delegate();
            if (listener && accept(listener)) {
                if (delegate)
                    *delegate = listener;
                if (queue)
                    *queue = node->delegateQueue();
                return true;
            }
        }
        return false;
    }

    QList<std::shared_ptr<Node>> m_delegateNodes;
    quint64 m_numNodes;
    quint64 m_currentNodeIndex = 0;
};

template <class Listener>
class GCDMulticastDelegate {
public:
    using Node = GCDMulticastDelegateNode<Listener>;

    GCDMulticastDelegate() = default;
    GCDMulticastDelegate(const GCDMulticastDelegate&) = delete;
    GCDMulticastDelegate& operator=(const GCDMulticastDelegate&) = delete;
    ~GCDMulticastDelegate() { removeAllDelegates(); }

    // Appends a listener; the same one may be added more than once. A null listener, or
    // one that is not a QObject, is not added.
    template <class T>
    void addDelegate(T* delegate, DelegateQueue queue = DelegateQueue::None) {
        static_assert(std::is_base_of_v<Listener, T>, "the delegate must implement the listener interface");
        if (!delegate)
            return;
        QObject* object = nullptr;
        if constexpr (std::is_base_of_v<QObject, T>)
            object = static_cast<QObject*>(delegate);
        else
            object = dynamic_cast<QObject*>(delegate);
        if (!object) {
            platform::Log::warn(QStringLiteral("multicast"), QStringLiteral("a listener must be a QObject; not added"));
            return;
        }
        m_delegateNodes.append(std::make_shared<Node>(object, static_cast<Listener*>(delegate), queue));
        m_queuedCount += queue != DelegateQueue::None;
    }

    // Removes every entry of the listener with this queue; DelegateQueue::None removes
    // every entry of the listener.
    void removeDelegate(const Listener* delegate, DelegateQueue queue) {
        if (!delegate)
            return;
        for (qsizetype i = m_delegateNodes.size() - 1; i >= 0; --i) {
            const auto& node = m_delegateNodes[i];
            if (node->delegate() == delegate && (queue == DelegateQueue::None || node->delegateQueue() == queue)) {
                node->clearDelegate();
                m_delegateNodes.removeAt(i);
            }
        }
        countQueued();
    }
    void removeDelegate(const Listener* delegate) { removeDelegate(delegate, DelegateQueue::None); }

    void removeAllDelegates() {
        for (const auto& node : m_delegateNodes)
            node->clearDelegate();
        m_delegateNodes.clear();
        m_queuedCount = 0;
    }

    // Entries, destroyed listeners not yet dropped included.
    quint64 count() const { return quint64(m_delegateNodes.size()); }
    // Live listeners of type T (or derived from it).
    template <class T>
    quint64 countOfClass() const {
        return GCDMulticastDelegateEnumerator<Listener>(m_delegateNodes).template countOfClass<T>();
    }

    GCDMulticastDelegateEnumerator<Listener> delegateEnumerator() const {
        return GCDMulticastDelegateEnumerator<Listener>(m_delegateNodes);
    }

    // Sends one message of the interface to every live listener, in the order they were
    // added. Results of the listeners are discarded. Listeners added or removed while the
    // message is delivered: an added one is not called for this message, a removed one is
    // not called any more.
    template <class Method, class... Args>
    Q_ALWAYS_INLINE void forwardInvocation(Method method, Args&&... args) {
        static_assert(std::is_member_function_pointer_v<Method>);
        if (m_queuedCount != 0) {
            forwardToQueues(method, std::forward<Args>(args)...);
            return;
        }
        // Every listener is called before this returns: the arguments need no copy. This
        // part is made in the sender's code, where the method is known: each listener is
        // called straight through its table, not through a pointer read at every call.
        const auto nodes = m_delegateNodes;
        bool metGone = false;
        for (const auto& node : nodes) {
            if (Listener* listener = node->delegate())
                (listener->*method)(std::as_const(args)...);
            else
                metGone = true;
        }
        if (metGone)
            dropGone();
    }

private:
    // Delivery when some listener is queued: the arguments are copied once for the queued
    // ones, the synchronous ones are called with that copy in their turn.
    template <class Method, class... Args>
    Q_NEVER_INLINE void forwardToQueues(Method method, Args&&... args) {
        const auto nodes = m_delegateNodes;
        bool metGone = false;
        using Arguments = std::tuple<std::decay_t<Args>...>;
        std::unique_ptr<QueuedCallOf<Method, Arguments>> message;
        RawTargets queuedTo;
        for (const auto& node : nodes) {
            Listener* listener = node->delegate();
            if (!listener) {
                metGone = true;
                continue;
            }
            if (!message)
                message = std::make_unique<QueuedCallOf<Method, Arguments>>(method, Arguments(std::forward<Args>(args)...));
            if (node->delegateQueue() == DelegateQueue::None) {
                message->deliver(listener);
                continue;
            }
            queuedTo.append({node->delegateObject(), listener});
        }
        if (!queuedTo.isEmpty()) {
            QueuedBatch& batch = pendingBatch();
            batch.messages.push_back(QueuedMessage{std::move(message), batch.targetsFor(queuedTo)});
        }
        if (metGone)
            dropGone();
    }

    // One message on its way, with its own copy of the arguments.
    struct QueuedCall {
        virtual ~QueuedCall() = default;
        virtual void deliver(Listener* target) const = 0;
    };
    template <class Method, class Tuple>
    struct QueuedCallOf final : QueuedCall {
        QueuedCallOf(Method m, Tuple&& a) : method(m), arguments(std::move(a)) {}
        void deliver(Listener* target) const override { call(target, method, arguments); }
        Method method;
        Tuple arguments;
    };
    struct QueuedTarget {
        QPointer<QObject> object;
        Listener* listener;
    };
    using Targets = QVarLengthArray<QueuedTarget, 4>;
    using RawTargets = QVarLengthArray<std::pair<QObject*, Listener*>, 4>;
    struct QueuedMessage {
        std::unique_ptr<QueuedCall> call;
        std::size_t targets; // in the batch's target lists
    };
    // Messages waiting for the main loop. The loop's call holds the batch, so it outlives
    // the list when the sender goes first. A delivered batch is kept for the next messages,
    // with the room it had.
    struct QueuedBatch {
        std::vector<QueuedMessage> messages;
        // The listeners messages go to; the messages of a burst share one list.
        std::vector<Targets> targetLists;
        bool scheduled = false;
        bool delivering = false;

        std::size_t targetsFor(const RawTargets& to) {
            if (!targetLists.empty() && sameTargets(targetLists.back(), to))
                return targetLists.size() - 1;
            Targets& targets = targetLists.emplace_back();
            for (const auto& [object, listener] : to)
                targets.append(QueuedTarget{QPointer<QObject>(object), listener});
            return targetLists.size() - 1;
        }
        static bool sameTargets(const Targets& held, const RawTargets& to) {
            if (held.size() != to.size())
                return false;
            for (qsizetype i = 0; i < held.size(); ++i)
                if (held[i].object.data() != to[i].first || held[i].listener != to[i].second)
                    return false;
            return true;
        }
    };

    QueuedBatch& pendingBatch() {
        if (!m_batch || m_batch->delivering)
            m_batch = std::make_shared<QueuedBatch>();
        if (!m_batch->scheduled) {
            m_batch->scheduled = true;
            platform::MainQueue::async([batch = m_batch] { deliverBatch(*batch); });
        }
        return *m_batch;
    }
    static void deliverBatch(QueuedBatch& batch) {
        batch.delivering = true;
        for (const QueuedMessage& message : batch.messages)
            for (const QueuedTarget& target : batch.targetLists[message.targets])
                if (target.object)
                    message.call->deliver(target.listener);
        batch.messages.clear();
        batch.targetLists.clear();
        batch.delivering = false;
        batch.scheduled = false;
    }

    Q_NEVER_INLINE void dropGone() {
        m_delegateNodes.removeIf([](const std::shared_ptr<Node>& node) { return !node->delegate(); });
        countQueued();
    }
    void countQueued() {
        m_queuedCount = 0;
        for (const auto& node : m_delegateNodes)
            m_queuedCount += node->delegateQueue() != DelegateQueue::None;
    }

    template <class Method, class Tuple>
    static void call(Listener* listener, Method method, const Tuple& arguments) {
        std::apply([&](const auto&... a) { (listener->*method)(a...); }, arguments);
    }

    QList<std::shared_ptr<Node>> m_delegateNodes;
    qsizetype m_queuedCount = 0;   // entries with a delivery queue
    std::shared_ptr<QueuedBatch> m_batch;   // the batch the next queued message joins
};

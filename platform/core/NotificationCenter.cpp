/*
 * Keeps observers in the order they were added and calls those that match a notification's name
 * and, where they set one, its sender. Both forms of post() end in deliver(), which runs on the
 * main thread. The list has no lock, so it must be changed and read on that thread only. Entries
 * whose owner is gone are skipped, and leave the list at the next delivery.
 */
#include "platform/core/NotificationCenter.h"

#include "platform/core/MainQueue.h"

namespace platform {

NotificationCenter& NotificationCenter::defaultCenter() {
    // Lives until the process ends: shared objects that stop observing in their
    // destructors may go after the other statics at exit.
    static NotificationCenter* const center = new NotificationCenter;
    return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QObject* owner, const QString& name,
                                                          Handler handler, const void* sender) {
    Q_ASSERT(MainQueue::isMainThread());
    const Token token = m_next++;
    // The plain owner pointer still matches in removeObserver() once the QPointer has turned null,
    // and hasOwner tells a destroyed owner from none given.
    m_observers.append({token, QPointer<const QObject>(owner), owner, owner != nullptr, name, sender,
                        std::make_shared<Handler>(std::move(handler))});
    return token;
}

void NotificationCenter::removeObserver(Token token) {
    m_observers.removeIf([token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::removeObserver(const QObject* owner, const QString& name) {
    // A null owner matches the observers added without one.
    m_observers.removeIf([&](const Observer& o) {
        return o.ownerKey == owner && (name.isEmpty() || o.name == name);
    });
}

void NotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo) {
    post(Notification{name, sender, userInfo});
}

void NotificationCenter::post(const Notification& notification) {
    if (MainQueue::isMainThread())
        deliver(notification);
    else
        MainQueue::async([this, notification] { deliver(notification); });
}

int NotificationCenter::observerCount(const QString& name) const {
    int count = 0;
    for (const Observer& o : m_observers)
        count += (o.name == name && (o.owner || !o.hasOwner)) ? 1 : 0;
    return count;
}

void NotificationCenter::deliver(const Notification& notification) {
    prune();
    // Handlers may add or remove observers while we deliver: walk a snapshot and skip
    // those removed or destroyed on the way.
    QList<Observer> snapshot;
    // An observer added by a handler is not in the snapshot, so it first hears the next
    // notification. The copies share each handler, which therefore outlives its own removal while
    // it runs.
    for (const Observer& o : m_observers)
        if (o.name == notification.name && (!o.sender || o.sender == notification.sender))
            snapshot.append(o);
    for (const Observer& o : snapshot) {
        if (o.hasOwner && !o.owner)
            continue;
        const bool stillThere = std::any_of(m_observers.cbegin(), m_observers.cend(),
                                            [&](const Observer& x) { return x.token == o.token; });
        if (stillThere)
            (*o.handler)(notification);
    }
}

void NotificationCenter::prune() {
    m_observers.removeIf([](const Observer& o) { return o.hasOwner && !o.owner; });
}

} // namespace platform

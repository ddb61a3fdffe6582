#include "platform/sdk/LocalNotifier.h"

#include "platform/core/AppState.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/overlay/NotificationBanner.h"

#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

// Where the system keeps the user's choice.
const QString kAuthorizationKey = QStringLiteral("platform.notificationAuthorization");
// Where the system keeps the notifications waiting, so that they outlive the app.
const QString kPendingKey = QStringLiteral("platform.pendingNotifications");

} // namespace

LocalNotifier& LocalNotifier::shared() {
    static LocalNotifier notifier;
    return notifier;
}

NotificationAuthorization LocalNotifier::authorizationStatus() const {
    const qint64 stored = platform::UserDefaults::standard().integer(kAuthorizationKey);
    if (stored < qint64(NotificationAuthorization::NotDetermined) || stored > qint64(NotificationAuthorization::Provisional))
        return NotificationAuthorization::NotDetermined;
    return NotificationAuthorization(stored);
}

void LocalNotifier::setAuthorizationStatus(NotificationAuthorization status) {
    platform::UserDefaults::standard().set(kAuthorizationKey, qint64(status));
}

void LocalNotifier::requestAuthorization(int options) {
    m_authorizationOptions = options;
    if (authorizationStatus() == NotificationAuthorization::NotDetermined)
        setAuthorizationStatus(NotificationAuthorization::Authorized);
}

void LocalNotifier::getNotificationSettings(std::function<void(NotificationAuthorization status)> completion) const {
    if (!completion)
        return;
    const NotificationAuthorization status = authorizationStatus();
    QThreadPool::globalInstance()->start([completion = std::move(completion), status] { completion(status); });
}

bool LocalNotifier::allowed() const {
    const NotificationAuthorization status = authorizationStatus();
    return status == NotificationAuthorization::Authorized || status == NotificationAuthorization::Provisional;
}

void LocalNotifier::add(const Request& request) {
    schedule(request, platform::Clock::nowMs() + std::max(0, request.delayMs));
    store();
}

void LocalNotifier::schedule(const Request& request, qint64 fireAtMs) {
    for (int i = m_requests.size() - 1; i >= 0; --i) {
        if (m_requests[i].identifier == request.identifier)
            m_requests.removeAt(i);
    }
    m_requests.append(request);
    const quint64 generation = ++m_generation;
    m_pending.insert(request.identifier, Pending{generation, fireAtMs});
    platform::Log::debug(QStringLiteral("notifications"), QStringLiteral("local notification \"%1\"").arg(request.title));
    const qint64 delay = std::max<qint64>(0, fireAtMs - platform::Clock::nowMs());
    QTimer::singleShot(int(std::min<qint64>(delay, std::numeric_limits<int>::max())), this, [this, request, generation] {
        // A newer request of the identifier took this one's place.
        if (m_pending.value(request.identifier).generation != generation)
            return;
        m_pending.remove(request.identifier);
        store();
        deliver(request, NotificationOrigin::Local);
    });
}

void LocalNotifier::removePending(const QString& identifier) {
    if (!m_pending.remove(identifier))
        return;
    for (int i = m_requests.size() - 1; i >= 0; --i) {
        if (m_requests[i].identifier == identifier)
            m_requests.removeAt(i);
    }
    store();
}

void LocalNotifier::removePendingWithPrefix(const QString& prefix) {
    const QList<QString> identifiers = m_pending.keys();
    for (const QString& identifier : identifiers)
        if (identifier.startsWith(prefix))
            removePending(identifier);
}

QStringList LocalNotifier::pendingIdentifiers() const { return m_pending.keys(); }

void LocalNotifier::restorePending() {
    const qint64 now = platform::Clock::nowMs();
    for (const QVariant& item : platform::UserDefaults::standard().list(kPendingKey)) {
        const QVariantMap stored = item.toMap();
        Request request;
        request.identifier = stored.value(QStringLiteral("identifier")).toString();
        request.title = stored.value(QStringLiteral("title")).toString();
        request.body = stored.value(QStringLiteral("body")).toString();
        request.userInfo = stored.value(QStringLiteral("userInfo")).toMap();
        const qint64 fireAt = stored.value(QStringLiteral("fireAt")).toLongLong();
        // One whose time passed while the app was not running is not shown late.
        if (request.identifier.isEmpty() || fireAt <= now || m_pending.contains(request.identifier))
            continue;
        request.delayMs = int(std::min<qint64>(fireAt - now, std::numeric_limits<int>::max()));
        schedule(request, fireAt);
    }
    store();
}

void LocalNotifier::store() const {
    QVariantList list;
    for (const Request& request : m_requests) {
        const auto pending = m_pending.constFind(request.identifier);
        if (pending == m_pending.constEnd())
            continue;
        list.append(QVariantMap{{QStringLiteral("identifier"), request.identifier},
                                {QStringLiteral("title"), request.title},
                                {QStringLiteral("body"), request.body},
                                {QStringLiteral("userInfo"), request.userInfo},
                                {QStringLiteral("fireAt"), pending->fireAtMs}});
    }
    if (list.isEmpty())
        platform::UserDefaults::standard().remove(kPendingKey);
    else
        platform::UserDefaults::standard().set(kPendingKey, list);
}

void LocalNotifier::clear() {
    m_requests.clear();
    m_pending.clear();
    m_presented.clear();
    store();
}

void LocalNotifier::deliverRemote(const QVariantMap& payload) {
    if (m_handlers.didReceiveRemote)
        m_handlers.didReceiveRemote(payload);
    const QVariantMap alert =
        payload.value(QStringLiteral("aps")).toMap().value(QStringLiteral("alert")).toMap();
    deliver({QString(), alert.value(QStringLiteral("title")).toString(), alert.value(QStringLiteral("body")).toString(),
             payload, 0},
            NotificationOrigin::Remote);
}

void LocalNotifier::deliver(const Request& notification, NotificationOrigin origin) {
    if (!allowed())
        return;
    // In front the app decides; otherwise the system shows every notification.
    if (platform::AppState::shared().isActive()) {
        if (!m_handlers.willPresent || !m_handlers.willPresent(notification.userInfo, origin))
            return;
    }
    m_presented.append(notification);
    const QVariantMap userInfo = notification.userInfo;
    auto* banner = new platform::NotificationBanner(notification.title, notification.body, [this, userInfo, origin] {
        if (m_handlers.didReceiveResponse)
            m_handlers.didReceiveResponse(userInfo, origin);
    });
    banner->presentBanner();
}

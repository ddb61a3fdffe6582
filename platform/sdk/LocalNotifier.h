#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The notification centre of the phone: the permission, local notifications, and the
// presentation of notifications that arrive (local ones when their delay is over, remote
// ones from the push service).
//
// Whether a notification is local is known from where it came from, never from what it
// carries: a remote payload that claims to be a local copy is still remote.
enum class NotificationAuthorization { NotDetermined = 0, Denied = 1, Authorized = 2, Provisional = 3 };
enum class NotificationOrigin { Remote, Local };

// What the app does with notifications, set once by its delegate.
struct NotificationHandlers {
    // A notification arriving while the app is active: true presents its banner.
    std::function<bool(const QVariantMap& userInfo, NotificationOrigin origin)> willPresent;
    // The user tapped a presented notification.
    std::function<void(const QVariantMap& userInfo, NotificationOrigin origin)> didReceiveResponse;
    // A remote notification arrived, before it is presented.
    std::function<void(const QVariantMap& userInfo)> didReceiveRemote;
};

class LocalNotifier : public QObject {
    Q_OBJECT
public:
    struct Request {
        QString identifier;
        QString title;
        QString body;
        QVariantMap userInfo;
        int delayMs = 0;
    };

    static LocalNotifier& shared();

    // ---- permission ----------------------------------------------------------------------
    // Asks for the permission: one not asked for yet is granted (the desktop allows), one
    // given or refused stays.
    void requestAuthorization(int options);
    int authorizationOptions() const { return m_authorizationOptions; }
    NotificationAuthorization authorizationStatus() const;
    // The user's choice in the system settings; kept across launches.
    void setAuthorizationStatus(NotificationAuthorization status);
    // The settings, answered on a worker thread as the system does: callers move to the
    // main thread before they touch views.
    void getNotificationSettings(std::function<void(NotificationAuthorization status)> completion) const;

    // ---- delivery ------------------------------------------------------------------------
    void setHandlers(NotificationHandlers handlers) { m_handlers = std::move(handlers); }
    // Schedules a local notification; it replaces one waiting with the same identifier.
    // Waiting notifications are kept on the device and outlive the app: restorePending()
    // schedules them again at launch (those whose time passed meanwhile are dropped).
    void add(const Request& request);
    void restorePending();
    // Takes back the notification of the identifier while it waits.
    void removePending(const QString& identifier);
    // Takes back every waiting notification whose identifier starts with the prefix.
    void removePendingWithPrefix(const QString& prefix);
    QStringList pendingIdentifiers() const;
    // The requests added, the newest of each identifier.
    QList<Request> requests() const { return m_requests; }
    void clear();
    // A remote notification from the push service ({"aps": {"alert": {"title", "body"},
    // "link"}, ...}): told to the app, then presented while notifications are allowed.
    void deliverRemote(const QVariantMap& payload);
    // The notifications presented so far, oldest first (titles and user info).
    QList<Request> presented() const { return m_presented; }

private:
    LocalNotifier() = default;
    struct Pending {
        quint64 generation = 0;  // the request that may fire
        qint64 fireAtMs = 0;
    };
    void schedule(const Request& request, qint64 fireAtMs);
    void store() const;
    void deliver(const Request& notification, NotificationOrigin origin);
    bool allowed() const;

    int m_authorizationOptions = 0;
    QList<Request> m_requests;
    QList<Request> m_presented;
    QHash<QString, Pending> m_pending;
    quint64 m_generation = 0;
    NotificationHandlers m_handlers;
};

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace platform {

struct Notification {
    QString name;
    const void* sender = nullptr;   // the posting object, compared by identity only
    QVariantMap userInfo;
};

// The app-wide notification centre. Names are the system's notification names.
// Observers are tied to an owner object: when the owner is destroyed its observers are
// gone. An observer without owner stays until removed by its token. Posting on the main thread delivers at once, in the order observers were added;
// posting from any other thread delivers on the main thread.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using Token = quint64;

    static NotificationCenter& defaultCenter();

    // Observes `name`; with a non-null `sender`, only notifications posted by it.
    Token addObserver(const QObject* owner, const QString& name, Handler handler,
                      const void* sender = nullptr);
    void removeObserver(Token token);
    // Removes every observer of the owner (of one name, when given).
    void removeObserver(const QObject* owner, const QString& name = QString());

    void post(const QString& name, const void* sender = nullptr, const QVariantMap& userInfo = {});
    void post(const Notification& notification);

    int observerCount(const QString& name) const;

private:
    struct Observer {
        Token token;
        QPointer<const QObject> owner;
        const QObject* ownerKey;
        bool hasOwner;
        QString name;
        const void* sender;
        std::shared_ptr<Handler> handler;
    };
    void deliver(const Notification& notification);
    void prune();

    QList<Observer> m_observers;
    Token m_next = 1;
};

} // namespace platform

#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// Local notifications and the permission and registration calls of the notification
// centre. A request replaces a pending one with the same identifier; requests are kept
// and logged (the desktop has no notification centre to hand them to in every session).
class LocalNotifier {
public:
    struct Request {
        QString identifier;
        QString title;
        QString body;
        QVariantMap userInfo;
        int delayMs = 0;
    };

    static LocalNotifier& shared();

    void requestAuthorization(int options) { m_authorizationOptions = options; }
    int authorizationOptions() const { return m_authorizationOptions; }
    void add(const Request& request);
    QList<Request> requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    int m_authorizationOptions = 0;
    QList<Request> m_requests;
};

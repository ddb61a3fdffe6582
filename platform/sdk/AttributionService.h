#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// Stand-in for the install-attribution service: started once with the app token and
// environment, told of the launch, and given events by token. It keeps what it was given
// (no vendor server exists here) and reports its device identifier through the
// attribution-change callback once started.
class AttributionService {
public:
    struct Event {
        QString token;
        QList<QPair<QString, QString>> callbackParameters;
    };

    static AttributionService& shared();

    // `onAttributionChanged` receives the service's device identifier.
    void start(const QString& appToken, const QString& environment,
               std::function<void(const QString& deviceId)> onAttributionChanged);
    void trackLaunch();
    void trackEvent(const Event& event);

    bool isStarted() const { return m_started; }
    QString appToken() const { return m_appToken; }
    QString environment() const { return m_environment; }
    int launches() const { return m_launches; }
    QList<Event> events() const { return m_events; }
    QString deviceId() const { return m_deviceId; }

private:
    bool m_started = false;
    QString m_appToken;
    QString m_environment;
    QString m_deviceId;
    int m_launches = 0;
    QList<Event> m_events;
};

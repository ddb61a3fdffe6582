#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// Stand-in for the social share-and-login service: the platforms registered with it and
// the social network's app-events client (launch, activation, automatic event logging, and
// the outside links the app is opened with, which finish its sign-ins and shares).
class SocialPlatforms {
public:
    struct Facebook {
        QString appId;
        QByteArray appSecret;   // kept in memory only, never logged
        QString displayName;
    };
    struct Google {
        QString clientId;
        QString clientSecret;
        QString redirectUrl;
    };

    static SocialPlatforms& shared();

    void registerFacebook(const Facebook& facebook);
    void registerGoogle(const Google& google);
    const Facebook& facebook() const { return m_facebook; }
    const Google& google() const { return m_google; }
    bool isRegistered() const { return m_registered; }

    // App events.
    void appEventsLaunched() { ++m_launches; }
    void appEventsActivated() { ++m_activations; }
    void setAutoLogAppEvents(bool on) { m_autoLog = on; }
    bool autoLogAppEvents() const { return m_autoLog; }
    int launches() const { return m_launches; }
    // Logs a named app event with its parameters; kept (the newest last) until cleared.
    struct AppEvent {
        QString name;
        QVariantMap parameters;
    };
    void logEvent(const QString& name, const QVariantMap& parameters);
    const QList<AppEvent>& loggedEvents() const { return m_events; }
    void clearLoggedEvents() { m_events.clear(); }
    // Every outside link the app is opened with, whatever its scheme, with the options it
    // came with; the recent ones are kept (the newest last) until cleared.
    struct OpenedLink {
        QUrl url;
        QVariantMap options;
    };
    void appEventsOpenURL(const QUrl& url, const QVariantMap& options);
    const QList<OpenedLink>& openedLinks() const { return m_links; }
    void clearOpenedLinks() { m_links.clear(); }

private:
    Facebook m_facebook;
    Google m_google;
    bool m_registered = false;
    bool m_autoLog = false;
    int m_launches = 0;
    int m_activations = 0;
    QList<AppEvent> m_events;
    QList<OpenedLink> m_links;
};

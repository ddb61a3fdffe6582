#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <functional>

// An event for the install-attribution service: its token and text callback parameters.
struct AttributionEvent {
    QString token;
    QList<QPair<QString, QString>> callbackParameters;
};

// The app's event log. Events are named in the app's own vocabulary and sent to the
// attribution service under the token the service issued for each name; every event
// carries "tradix_userId". Tokens are deployment settings ("attributionEventTokens").
class OVRINAnalyticszqv {
public:
    static void logEvent(const QString& name);
    static void logEvent(const QString& name, const QVariantMap& params);
    // Sends under the given token, bypassing the name map (events of H5 pages).
    static void logEventWithToken(const QString& token, const QVariantMap& params);

    static QMap<QString, QString> eventTokenMaps();
    // The token of a name, or the name itself when it has none.
    static QString eventTokenForEvent(const QString& name);

    // The attribution service's "track": set by the start-up once the service runs.
    // Without one, events are dropped.
    using Tracker = std::function<void(const AttributionEvent&)>;
    static void setTracker(Tracker tracker);

    // The 29 event names the app logs.
    static QStringList eventNames();
};

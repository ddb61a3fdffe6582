#pragma once

// Named events a chat view raises for whoever above it handles them, as the phone's
// responder chain carries them: from the view that raises one up through its parents until
// a responder handles it; nobody handling it ends it. A responder handles events by
// implementing QZRChatRouterEventResponder, or by having a handler set on it (a screen sets
// one on its root view); a handler that wants the event to go on raises it again from its
// parent.

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

inline const QString JVWRouterEventURLSkip = QStringLiteral("JVWRouterEventURLSkip");
inline const QString JVWRouterEventShareTapEvent = QStringLiteral("JVWRouterEventShareTapEvent");
inline const QString JVWRouterEventScanFile = QStringLiteral("JVWRouterEventScanFile");
inline const QString JVWRouterEventVideoRecordFinish = QStringLiteral("JVWRouterEventVideoRecordFinish");
inline const QString JVWRouterEventVideoRecordExit = QStringLiteral("JVWRouterEventVideoRecordExit");
inline const QString JVWRouterEventVideoRecordCancel = QStringLiteral("JVWRouterEventVideoRecordCancel");
inline const QString JVWRouterEventVideoRecordStart = QStringLiteral("JVWRouterEventVideoRecordStart");
inline const QString JVWRouterEventVoiceTapEventName = QStringLiteral("JVWRouterEventVoiceTapEventName");
inline const QString JVWRouterEventImageTapEventName = QStringLiteral("JVWRouterEventImageTapEventName");
inline const QString JVWRouterEventTextUrlTapEventName = QStringLiteral("JVWRouterEventTextUrlTapEventName");
inline const QString JVWRouterEventMenuTapEventName = QStringLiteral("JVWRouterEventMenuTapEventName");
inline const QString JVWRouterEventVideoTapEventName = QStringLiteral("JVWRouterEventVideoTapEventName");
// Keys of the events' user info.
inline const QString JVWMessageKey = QStringLiteral("JVWMessageKey");
inline const QString VideoPathKey = QStringLiteral("VideoPathKey");

// A responder that handles router events itself (they go no further).
class QZRChatRouterEventResponder {
public:
    virtual ~QZRChatRouterEventResponder() = default;
    virtual void ovrin_routerEventWithName(const QString& eventName, const QVariantMap& userInfo) = 0;
};

using ChatRouterEventHandler = std::function<void(const QString& eventName, const QVariantMap& userInfo)>;

// Raises the event at the responder: the first of it and its parents that handles router
// events gets it.
void ovrin_routerEventWithName(QObject* responder, const QString& eventName, const QVariantMap& userInfo = {});
// Makes the object handle router events with the handler (none: it no longer does). The
// handler ends with the object.
void ovrin_setRouterEventHandler(QObject* responder, ChatRouterEventHandler handler);

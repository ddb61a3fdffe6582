#pragma once

#include "platform/network/StompClient.h"

#include <QList>
#include <QString>
#include <functional>

class OVRINWebSocketzqv;

// One server subscription, shared by every caller of one topic. Each caller holds one
// reference under an identifier of its own and has its own handler; the first caller's
// identifier is the STOMP subscription id.
class OVRINSubscribeTaskzqv {
public:
    using MessageHandler =
        std::function<void(OVRINWebSocketzqv* socket, const QMap<QString, QString>& headers, const QString& body)>;
    // The message as parsed, headers and body as views into the received bytes, valid
    // only during the call: for streams whose bodies are read straight from the bytes.
    using FrameHandler = std::function<void(OVRINWebSocketzqv* socket, const platform::StompFrameView& frame)>;

    OVRINSubscribeTaskzqv(const QString& topic, const platform::StompSubscription& stopSub);

    QString topic;
    QString taskIdentifer;
    platform::StompSubscription stompSubTask;
    qint64 count = 1;

    void reference() { ++count; }
    void cancleReference() { --count; }

    // The callers' handlers, in the order they subscribed; each caller has one of the two.
    struct Subscriber {
        QString identifier;
        MessageHandler handler;
        FrameHandler frameHandler;
    };
    QList<Subscriber> subscribers;

    bool holds(const QString& identifier) const;
    // Drops the caller's handler; false when the identifier is not one of this task's.
    bool removeSubscriber(const QString& identifier);
};

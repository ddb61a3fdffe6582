#pragma once

// The one connection to the live chatroom stream ("/webSocket/im"): the current room's
// message topic "/topic/new_message_<room>" and blocked-message topic
// "/topic/message_blocked_<room>", and the signed-in user's own microphone queue
// "/queue/mic_<user id>". Every frame body is turned into its model and handed to the one
// receiver of its kind (the room opened last sets them). It never sends: messages go over
// HTTP. Its CONNECT carries the session's token (the server gives the queue to its user
// only); a change of the session's token connects again, and a change of the signed-in
// user swaps the queue. Main thread only.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/chatroom/OVRINChatroomMicModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class OVRINWebSocketzqv;

class OVRINChatroomSocketzqv : public QObject {
    Q_OBJECT
public:
    static OVRINChatroomSocketzqv& sharedInstance();
    // Closes the shared socket; the next use makes a new one (tests).
    static void resetSharedInstance();
    ~OVRINChatroomSocketzqv() override;

    // The receivers, one per kind; a frame without one is dropped.
    std::function<void(const OVRINChatModelzqv& message)> newMessageBlock;
    std::function<void(const OVRINChatModelzqv& message)> blockedMessageBlock;
    std::function<void(const OVRINChatroomMicModel& event)> micMessageBlock;

    // A fresh connection for the room (a null id changes nothing); its topics and the mic
    // queue are subscribed on every connection. The owner (the room's page or list) holds
    // the socket until another room connects.
    void connect(const QString& roomId, const QObject* owner = nullptr);
    // The owner is done with the room: its topics and the mic queue are dropped, unless a
    // room opened later holds the socket now.
    void release(const QObject* owner);
    // Connects (once) without a room: only the mic queue.
    void connect();
    bool connected() const;
    // Subscribes the room's two topics (when a room is set), then the mic queue.
    void onSubAction();
    // For a signed-in user with an id: subscribes the user's queue (once).
    void onMicSubAction();
    // Drops the room's topics and the mic queue; the connection stays open.
    void unsubscribe();
    void unsubscribeMic();

    QString currentRoomId() const { return m_currentRoomId; }
    // The destinations subscribed now, empty when none.
    QString roomTopic() const { return m_identifier.isEmpty() ? QString() : messageTopic(m_currentRoomId); }
    QString blockedTopic() const { return m_blockedIdentifier.isEmpty() ? QString() : blockedMessageTopic(m_currentRoomId); }
    QString micTopic() const { return m_micTopic; }

    static QString socketUrl();
    static QString messageTopic(const QString& roomId) { return QStringLiteral("/topic/new_message_") + roomId; }
    static QString blockedMessageTopic(const QString& roomId) { return QStringLiteral("/topic/message_blocked_") + roomId; }

private:
    OVRINChatroomSocketzqv();
    void makeSocket();
    // After a change of the session: a new connection with its token, or the queue of the
    // user now signed in.
    void followSession();
    void forgetSubscriptions();
    void onRoomFrame(const QString& body, bool blocked);
    void onMicFrame(const QString& body);

    std::unique_ptr<OVRINWebSocketzqv> m_socket;
    QPointer<const QObject> m_owner;
    QString m_currentRoomId;
    QString m_identifier;
    QString m_blockedIdentifier;
    QString m_micSubscription;
    QString m_micTopic;
};

#pragma once

// The live chatroom's socket ("/webSocket/im") as far as the live rooms use it: the
// signed-in user's own microphone queue "/queue/mic_<user id>", whose frames carry the
// teacher's decisions on the user's co-host applications. Its CONNECT carries the
// session's token (the server gives the queue to its user only), and the queue always
// belongs to the signed-in user: a change of the session ends the subscription and makes
// it again. Main thread only.

#include "live/chatroom/OVRINChatroomMicModel.h"

#include <QObject>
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

    // Every frame of the queue that maps to a mic event, on the main queue.
    std::function<void(const OVRINChatroomMicModel& event)> micMessageBlock;

    // Connects (once); the queue is subscribed on every connection.
    void connect();
    bool connected() const;
    // For a signed-in user with an id: subscribes the user's queue (once).
    void onMicSubAction();
    void unsubscribeMic();
    // The queue subscribed now, empty when none.
    QString micTopic() const { return m_micTopic; }

    static QString socketUrl();

private:
    OVRINChatroomSocketzqv();
    // After a change of the session: a new connection with its token, or the queue of the
    // user now signed in.
    void followSession();
    void onMicFrame(const QString& body);

    std::unique_ptr<OVRINWebSocketzqv> m_socket;
    QString m_micSubscription;
    QString m_micTopic;
};

#pragma once

#include <QObject>
#include <QString>

// Keeps the push service listening for the signed-in user's pushes: on the push server's
// socket path beside the market socket's, signed in with the session's token, on the
// user's own queue. Follows sign-in, sign-out and the user's information; stops while
// signed out. A sign-out closes the channel before the server ends the session.
class OVRINPushChannel : public QObject {
    Q_OBJECT
public:
    static OVRINPushChannel& shared();
    // Starts following the session (once) and listens at once when signed in.
    void follow();
    // The app's end: the channel closes; a later follow() listens again.
    void stop();
    // The queue listened on: "/queue/push_<userId>".
    static QString destinationForUser(const QString& userId);

private:
    OVRINPushChannel() = default;
    void update();

    bool m_following = false;
    QString m_userId;
};

#pragma once

#include "platform/core/ReconnectSchedule.h"
#include "platform/network/StompClient.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

// Stand-in for the analytics and push-messaging service: configured once, gives its
// delegate the registration token (the deployment's "pushToken" value, delivered when the
// app registers for remote pushes) and delivers the remote notifications addressed to the
// signed-in user to the notification centre (LocalNotifier::deliverRemote).
//
// Pushes come over a STOMP channel of the push server: the app names the address, the
// headers of CONNECT (its credentials, asked for at each connection) and the destination.
// A dropped channel is opened again on the app's reconnect schedule
// (platform/core/ReconnectSchedule.h: at once, then after 2, 4 ... seconds, at most 30, and
// at once when the app comes to the front or the network comes back) until the app stops
// listening.
class PushMessagingService : public QObject {
    Q_OBJECT
public:
    struct Channel {
        QUrl url;
        std::function<platform::StompHeaders()> connectHeaders;
        QString destination;
    };

    static PushMessagingService& shared();

    void configure(std::function<void(const QString& token)> onToken);
    bool isConfigured() const { return m_configured; }
    // Registration for remote pushes: hands the token to the delegate when there is one.
    void registerForRemoteNotifications();
    bool isRegistered() const { return m_registered; }

    // Listens on the channel, replacing the one listened on before.
    void listen(Channel channel);
    // Closes the channel; closed runs once its socket is closed (at once when none is open).
    void stopListening(std::function<void()> closed = {});
    // Subscribed on the channel now.
    bool isListening() const { return m_subscribed; }
    QString destination() const { return m_channel.destination; }

private:
    PushMessagingService() = default;
    void open();
    void closed();
    void received(const platform::StompFrame& message);

    bool m_configured = false;
    bool m_registered = false;
    std::function<void(const QString&)> m_onToken;
    Channel m_channel;
    bool m_wanted = false;
    bool m_subscribed = false;
    bool m_opening = false;
    std::unique_ptr<platform::StompClient> m_client;
    // Made for each channel listened on (its host).
    std::unique_ptr<platform::ReconnectSchedule> m_schedule;
};

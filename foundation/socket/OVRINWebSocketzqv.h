#pragma once

#include "foundation/socket/OVRINSubscribeTaskzqv.h"
#include "platform/core/ReconnectSchedule.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class StompClient;
} // namespace platform

// One STOMP 1.2 connection over one WebSocket to one URL, kept up by itself on the app's
// reconnect schedule (platform/core/ReconnectSchedule.h): after a loss at once, then with a
// doubling delay that stops growing at 30 s, and at once again when the app becomes active
// or the network becomes reachable again. While the system calls the network unreachable,
// attempts to a host off this machine wait kUnreachableRetryDelay; a host on this machine
// (loopback) is tried whatever the system says. Callers of the same topic share one server
// subscription by reference counting, and each caller's handler receives the topic's
// messages.
// Subscriptions do not survive a reconnection: owners subscribe again in their connect
// callback. Everything runs on the main thread.
//
// Credentials: a wrapper made with a headers provider asks it for the headers of every
// connection attempt; sessionHeaders() is the provider of the signed-in session
// ("Authorization: Bearer <token>", nothing while signed out), which every socket of the app
// uses. The owner calls disconnect() and reconnect() when the session's token changes (the
// user session posts "kUserTokenChangeNotification"). A CONNECT refused as not authorised
// ("not authorised") while it carried the session's token tells the network layer that the
// server no longer knows that session, as a refused HTTP request does. Before a session ends
// on the server (a sign-out), closeConnectionsOfSession() closes every connection that
// carries its token, so that the server has none of them left to end.
class OVRINWebSocketzqv {
public:
    using Headers = QMap<QString, QString>;
    // After every connection attempt: the CONNECTED (or ERROR) frame's headers and body, and
    // the error, null on success.
    using ConnectBlock = std::function<void(OVRINWebSocketzqv* socket, const Headers& headers, const QString& body,
                                            const QString& error)>;
    using MessageHandler = OVRINSubscribeTaskzqv::MessageHandler;
    using FrameHandler = OVRINSubscribeTaskzqv::FrameHandler;
    using StatusChangeBlock = std::function<void(bool connected, const QString& error)>;

    // The headers of the next connection attempt (both of its WebSocket handshake and of its
    // CONNECT); none for none.
    using HeadersProvider = std::function<std::optional<Headers>()>;

    // The ERROR message of a broker refusing a CONNECT's credentials.
    static inline const QString kNotAuthorisedMessage = QStringLiteral("not authorised");

    // Runs a connection attempt after the delay of the schedule, in units.
    using Scheduler = platform::ReconnectSchedule::Scheduler;

    // The unit of the reconnect schedule (attempts after 0, 2, 4, 8 ... 30, 30 units).
    static constexpr int kReconnectBaseDelayMs = int(platform::ReconnectSchedule::kDefaultUnit.count());
    // The wait, in units, while the system calls the network unreachable.
    static constexpr double kUnreachableRetryDelay = platform::ReconnectSchedule::kLongestWait;
    // Sets the schedule's unit for connections made from now on (tests shorten it).
    static void setDefaultReconnectBaseDelay(int milliseconds);
    static int defaultReconnectBaseDelay();
    // How long a connection attempt may take, to the CONNECTED frame, before it counts as
    // failed and the next one is scheduled, in units of the schedule: an attempt into a
    // network that swallows what is sent would otherwise wait for ever.
    static constexpr int kAttemptTimeLimit = 10;

    // Stores the arguments, starts the first connection attempt and registers the
    // reconnect triggers.
    OVRINWebSocketzqv(const QString& socketUrl, const std::optional<Headers>& headers, ConnectBlock connectBlock);
    // The same, the headers of each attempt asked of the provider.
    OVRINWebSocketzqv(const QString& socketUrl, HeadersProvider headers, ConnectBlock connectBlock);
    // The signed-in session's credentials: "Authorization: Bearer <token>"; none while
    // signed out.
    static std::optional<Headers> sessionHeaders();
    ~OVRINWebSocketzqv();
    OVRINWebSocketzqv(const OVRINWebSocketzqv&) = delete;
    OVRINWebSocketzqv& operator=(const OVRINWebSocketzqv&) = delete;

    bool connected() const;
    // Connected, and with the signed-in session's credentials (none while signed out): the
    // connection on which the session's user may subscribe the user's own topics.
    bool connectedAsSession() const;

    // The caller's subscription identifier, or a null text when not connected (which
    // starts a reconnection). A topic already subscribed gains a reference and a further
    // handler under an identifier of its own. An "id" among the headers becomes the STOMP
    // subscription id.
    QString subscribeTo(const QString& topic, MessageHandler messageHandler);
    QString subscribeTo(const QString& topic, const Headers& headers, MessageHandler messageHandler);
    // The same for a caller that reads each message as it was parsed (no text copies of
    // headers and body); shares the topic's server subscription with the others.
    QString subscribeFramesTo(const QString& topic, const Headers& headers, FrameHandler frameHandler);
    // Releases one caller's share; the last one sends UNSUBSCRIBE.
    void unSubscribe(const QString& identifier);
    void unSubscribeeAll();

    // SEND with "destination" and "content-length"; dropped while the socket is closed.
    void sendTo(const QString& destination, const Headers& headers, const QString& body);

    // Ends the connection and stays disconnected until reconnect() is called.
    void disconnect();
    // Every wrapper whose latest connection attempt carried "Authorization: Bearer <token>"
    // ends its connection as disconnect() does (its owner calls reconnect() for the next
    // session); done runs once each of those connections is closed, the DISCONNECT
    // answered (at once when there are none). An empty token closes nothing.
    static void closeConnectionsOfSession(const QString& token, std::function<void()> done);
    // A connection of the session kept without a wrapper (a service's own channel): the
    // closer closes it when it carries the token and calls closed once it is closed (at once
    // when it has none). closeConnectionsOfSession() runs every closer added.
    using SessionConnectionCloser = std::function<void(const QString& token, std::function<void()> closed)>;
    static void addSessionConnectionCloser(SessionConnectionCloser closer);
    // A new connection attempt at once, the reconnect schedule from its start.
    void reconnect();

    void setOnStatusChangeBlock(StatusChangeBlock block) { m_onStatusChangeBlock = std::move(block); }

    QString socketUrl() const { return m_socketUrl; }
    // The headers of the latest connection attempt (with a provider: what it gave then).
    std::optional<Headers> socketHeaderDic() const { return m_socketHeaderDic; }
    const QList<std::shared_ptr<OVRINSubscribeTaskzqv>>& subTaskArray() const { return m_subTaskArray; }
    double reConnectTime() const { return m_schedule.step(); }
    bool isConnecting() const { return m_isConnecting; }
    int reconnectBaseDelay() const { return int(m_schedule.unit().count()); }
    void setReconnectBaseDelay(int milliseconds) { m_schedule.setUnit(std::chrono::milliseconds(milliseconds)); }
    // Replaces the main-loop timer that runs scheduled attempts (tests run them by hand);
    // an empty one goes back to the timer.
    void setReconnectScheduler(Scheduler scheduler) { m_schedule.setScheduler(std::move(scheduler)); }

    // The STOMP client of the current connection attempt, or none.
    platform::StompClient* stompClient() const { return m_stompClient; }

    std::shared_ptr<OVRINSubscribeTaskzqv> ovrin_subTaskWithTopic(const QString& topic) const;
    // The task one of whose callers holds the identifier.
    std::shared_ptr<OVRINSubscribeTaskzqv> ovrin_subTaskWithTaskIdentifer(const QString& identifier) const;

private:
    QString subscribe(const QString& topic, const Headers& headers, OVRINSubscribeTaskzqv::Subscriber subscriber);
    // Hands one message of the task to each of its callers; `alive` watches this wrapper,
    // which a caller may release.
    void deliver(const std::shared_ptr<OVRINSubscribeTaskzqv>& task, const platform::StompFrameView& frame,
                 const QPointer<QObject>& alive);
    void ovrin_createAndConnectWebSocket();
    // Whether an attempt now would be of use: not held off, not connected, none on its way.
    bool wantsAttempt() const;
    // The attempt on its way took too long: it is let go, and the next one scheduled.
    void attemptTimedOut(platform::StompClient* client);
    void websocketDidDisconnect(platform::StompClient* client, const QString& error);
    // The schedule itself; explicit disconnects hold it.
    void scheduleReconnect();
    // Tells the client to disconnect and lets it go; closed runs once its socket closed.
    void releaseClient(std::function<void()> closed = {});
    // Whether the latest connection attempt carried the token as its bearer credentials.
    bool carriesToken(const QString& token) const;
    // A refusal of the credentials the attempt carried goes to the network layer.
    void reportRefusedCredentials(const std::optional<platform::StompFrame>& frame, const QString& error);

    QString m_socketUrl;
    std::optional<Headers> m_socketHeaderDic;
    HeadersProvider m_headersProvider;
    ConnectBlock m_connectBlock;
    StatusChangeBlock m_onStatusChangeBlock;
    QList<std::shared_ptr<OVRINSubscribeTaskzqv>> m_subTaskArray;
    platform::StompClient* m_stompClient = nullptr;
    bool m_isConnecting = false;
    bool m_heldDisconnected = false;
    quint64 m_nextCaller = 0;
    // Scheduled work and client signals are tied to it and end with the wrapper.
    QObject m_context;
    platform::ReconnectSchedule m_schedule;
    QTimer m_attemptTimer;
};

#pragma once

#include "platform/network/StompParser.h"
#include "platform/network/WebSocketClient.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class StompClient;

using StompHeaders = QMap<QString, QString>;

// The handle of one subscription: its id, and the way to end it.
class StompSubscription {
public:
    StompSubscription() = default;
    // The "id" of the subscription; null for the handle of a refused subscribe.
    QString identifier() const { return m_id; }
    bool isValid() const { return !m_id.isNull(); }
    // Stops delivery and sends UNSUBSCRIBE with the id (and the extra headers). Nothing is
    // sent once the connection that made the subscription is gone.
    void unsubscribe(const StompHeaders& headers = {}) const;

private:
    friend class StompClient;
    QPointer<StompClient> m_client;
    QString m_id;
    quint64 m_connection = 0;
};

// A STOMP 1.2 client over one WebSocket connection. Everything happens on the main thread:
// callbacks, handlers and signals come there, and the client is used there.
class StompClient : public QObject {
    Q_OBJECT
public:
    // The frame is the CONNECTED frame (error null), the ERROR frame refusing the connection
    // (with an error), or none when the connection ended before CONNECTED (with the error).
    using ConnectCompletion = std::function<void(const std::optional<StompFrame>& frame, const QString& error)>;
    using MessageHandler = std::function<void(const StompFrame& message)>;
    // Sees the frame where it was parsed: no copy of headers or body. The view is valid
    // only during the call.
    using MessageViewHandler = std::function<void(const StompFrameView& message)>;

    // Send every 5 s, expect the server every 10 s.
    static constexpr StompHeartBeat DefaultHeartBeat{5000, 10000};
    // How long a DISCONNECT waits for its RECEIPT before the socket is closed anyway.
    static constexpr int DisconnectReceiptTimeoutMs = 2000;

    // The handshake headers go into the WebSocket's opening request. Without heart-beating
    // the CONNECT frame asks for none ("0,0") unless its headers say otherwise.
    explicit StompClient(const QUrl& url, const StompHeaders& handshakeHeaders = {}, bool heartBeat = true,
                         QObject* parent = nullptr);
    ~StompClient() override;

    QUrl url() const { return m_url; }

    // Opens the socket and sends CONNECT with the headers, plus "accept-version" 1.2, "host"
    // (the URL's host unless given) and "heart-beat" (the given one, else the default).
    // The completion is called once per call.
    void connectWithHeaders(const StompHeaders& headers, ConnectCompletion completion);
    // From CONNECTED until the socket closes or disconnectFromServer() is called.
    bool isConnected() const { return m_state == State::Connected; }

    // SUBSCRIBE to the destination. The id is the "id" among the headers when given, else
    // "sub-N" from a counter of this client. MESSAGE frames whose "subscription" is the id
    // go to the handler. Refused (an invalid handle) when not connected.
    StompSubscription subscribe(const QString& destination, MessageHandler handler);
    StompSubscription subscribe(const QString& destination, const StompHeaders& headers, MessageHandler handler);
    // The same, the handler seeing each MESSAGE frame as a view into the received bytes.
    StompSubscription subscribeView(const QString& destination, const StompHeaders& headers,
                                    MessageViewHandler handler);

    // SEND with "destination" and "content-length" (the body's size in bytes) over the
    // headers. With onReceipt, a "receipt" is asked for and onReceipt called on its RECEIPT.
    // Dropped without notice when not connected.
    void send(const QString& destination, const StompHeaders& headers, const QByteArray& body,
              std::function<void()> onReceipt = {});

    // Stops the heart-beats and sends DISCONNECT with a receipt; the socket closes when the
    // RECEIPT comes (or after DisconnectReceiptTimeoutMs). disconnected() follows with no
    // error, then done. Before CONNECTED it simply closes the socket.
    void disconnectFromServer(std::function<void()> done = {});

    // Negotiated after CONNECTED; 0 when that side sends none.
    int heartBeatSendInterval() const { return m_sendEvery; }
    int heartBeatReceiveInterval() const { return m_expectEvery; }

signals:
    // Every close of the socket. The error is null only after disconnectFromServer(); the
    // server closing, a transport fault, heart-beat silence or a malformed frame carry one.
    // For a connection that ends before CONNECTED it comes after the completion.
    void disconnected(const QString& error);
    void receiptReceived(const QString& receiptId);
    // An ERROR frame after CONNECTED (the server closes the connection after it).
    void errorReceived(const platform::StompFrame& frame);

private:
    enum class State { Idle, Opening, Connecting, Connected, Disconnecting, Closed };

    friend class StompSubscription;
    // Benchmarks hand received bytes straight to onMessage.
    friend struct StompClientBenchAccess;
    void unsubscribe(const QString& id, quint64 connection, const StompHeaders& headers);
    void onOpened();
    void onMessage(const QByteArray& bytes);
    // Parses one received message and handles its frames; stops once the connection the
    // bytes came on has ended or been replaced, or the client (watched by `self`) is gone.
    void feed(const QByteArray& bytes, const QPointer<StompClient>& self);
    void onClosed(const QString& error);
    void handle(const StompFrameView& frame);
    void handleOther(const StompFrame& frame);
    void forgetLastSubscription();
    void closeWithError(const QString& error);
    void write(const StompFrame& frame);
    void startHeartBeats(const StompFrame& connected);
    void stopHeartBeats();
    void checkServerHeard();

    QUrl m_url;
    HttpHeaders m_handshakeHeaders;
    bool m_heartBeat;
    WebSocketClient m_socket;
    // Shared with a feed in progress, so that a handler reconnecting (a fresh parser) or
    // destroying the client never pulls the bytes from under the frames being handled.
    std::shared_ptr<StompParser> m_parser = std::make_shared<StompParser>();
    // Messages received while frames are being handled (a handler running a nested event
    // loop), handled in order when the current one is done.
    QList<QByteArray> m_pending;
    bool m_feeding = false;
    State m_state = State::Idle;
    quint64 m_connection = 0;

    StompFrame m_connectFrame;
    ConnectCompletion m_completion;
    QHash<QByteArray, std::shared_ptr<const MessageViewHandler>> m_subscriptions;
    // The subscription the last MESSAGE went to, found again without hashing its id while
    // a stream's messages keep coming to it; forgotten whenever the subscriptions change.
    QByteArray m_lastId;
    std::shared_ptr<const MessageViewHandler> m_lastHandler;
    int m_nextSubscription = 0;
    QHash<QByteArray, std::function<void()>> m_receipts;
    int m_nextReceipt = 0;
    QByteArray m_disconnectReceipt;
    std::function<void()> m_disconnectDone;
    QString m_closeError;     // set when we close the socket because of a fault
    QString m_serverError;    // the message of an ERROR frame

    QTimer m_sendTimer;
    QTimer m_checkTimer;
    QTimer m_receiptTimer;
    QElapsedTimer m_lastHeard;
    int m_sendEvery = 0;
    int m_expectEvery = 0;
};

} // namespace platform

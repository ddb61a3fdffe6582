// The network module: HTTP transfers on QNetworkAccessManager, WebSocket connections on
// QWebSocket and the system's network information on QNetworkInformation (see
// platform/core/NetworkModule.h).

#include "platform/core/NetworkModule.h"

#include <QEvent>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

namespace platform {
namespace {

QNetworkRequest qtRequest(const QUrl& url, const NetworkHeaders& headers) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    return request;
}

// Takes no queued call any more: set on a reply as it is aborted.
class AbortedReply : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MetaCall; }
};

// Ends a reply on its way; finished() comes before it returns, unless the reply has failed
// already, whose finished() is queued and comes by itself. Qt's HTTP thread tells a reply
// of a cut connection by two queued calls (the error, then the end): an abort between
// them, or one after the thread has queued them, would be a second error of the reply
// (Qt warns "must only be called once"), so a failed reply is left to finish, and an
// aborted one takes none of the calls still queued for it.
void abortReply(QNetworkReply* reply) {
    if (reply->error() != QNetworkReply::NoError)
        return;
    reply->installEventFilter(new AbortedReply(reply));
    reply->abort();
}

// Aborts a reply without a word to its transfer's callbacks.
void abortQuietly(QNetworkReply* reply) {
    QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);
    QObject::disconnect(reply, &QNetworkReply::uploadProgress, nullptr, nullptr);
    QObject::disconnect(reply, &QNetworkReply::downloadProgress, nullptr, nullptr);
    abortReply(reply);
}

class QtTransfer : public NetworkTransfer {
public:
    explicit QtTransfer(QNetworkReply* reply) : m_reply(reply) {}
    ~QtTransfer() override {
        if (!m_reply)
            return;
        if (!m_reply->isFinished())
            abortQuietly(m_reply);
        // It may be inside one of its own signals.
        m_reply->deleteLater();
    }
    // The transfer may be let go in finished(), before abort() returns.
    void abort() override {
        if (QNetworkReply* reply = m_reply)
            abortReply(reply);
    }

private:
    QPointer<QNetworkReply> m_reply;
};

class QtSession : public NetworkSession {
public:
    ~QtSession() override {
        // The transfers on their way end without a word; their replies go with the manager.
        for (QNetworkReply* reply : m_manager.findChildren<QNetworkReply*>())
            abortQuietly(reply);
    }

    std::unique_ptr<NetworkTransfer> start(const NetworkTransferRequest& request,
                                           NetworkTransferCallbacks callbacks) override {
        QNetworkRequest nr = qtRequest(request.url, request.headers);
        nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = nullptr;
        if (request.parts) {
            auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            if (!request.boundary.isEmpty())
                multi->setBoundary(request.boundary);
            for (const NetworkTransferRequest::Part& given : *request.parts) {
                QHttpPart part;
                for (const auto& [name, value] : given.headers)
                    part.setRawHeader(name, value);
                part.setBody(given.body);
                multi->append(part);
            }
            reply = m_manager.post(nr, multi);
            multi->setParent(reply);
        } else if (request.verb == "GET") {
            reply = m_manager.get(nr);
        } else if (request.verb == "DELETE") {
            reply = m_manager.deleteResource(nr);
        } else if (request.verb == "PUT") {
            reply = m_manager.put(nr, request.body);
        } else {
            reply = m_manager.post(nr, request.body);
        }

        if (callbacks.released)
            QObject::connect(reply, &QObject::destroyed, [released = callbacks.released] { released(); });
        if (callbacks.uploadProgress)
            QObject::connect(reply, &QNetworkReply::uploadProgress, reply, callbacks.uploadProgress);
        if (callbacks.downloadProgress)
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, callbacks.downloadProgress);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finished = std::move(callbacks.finished)] {
            NetworkTransferAnswer answer;
            answer.url = reply->url();
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            answer.status = status.isValid() ? status.toInt() : 0;
            answer.headers = reply->rawHeaderPairs();
            // An aborted reply (cancelled, timed out, too large) is closed and holds nothing.
            if (reply->isOpen())
                answer.body = reply->readAll();
            answer.failed = reply->error() != QNetworkReply::NoError;
            if (answer.failed)
                answer.errorString = reply->errorString();
            if (finished)
                finished(answer);
        });
        return std::make_unique<QtTransfer>(reply);
    }

private:
    QNetworkAccessManager m_manager;
};

class QtSocket : public NetworkSocket {
public:
    explicit QtSocket(Callbacks callbacks) : m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest)) {
        QWebSocket* socket = m_socket;
        if (callbacks.connected)
            QObject::connect(socket, &QWebSocket::connected, socket, callbacks.connected);
        if (callbacks.text)
            QObject::connect(socket, &QWebSocket::textMessageReceived, socket, callbacks.text);
        if (callbacks.binary)
            QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, callbacks.binary);
        if (callbacks.error)
            QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket,
                             [error = callbacks.error](QAbstractSocket::SocketError) { error(); });
        if (callbacks.disconnected)
            QObject::connect(socket, &QWebSocket::disconnected, socket, callbacks.disconnected);
        if (callbacks.pong)
            QObject::connect(socket, &QWebSocket::pong, socket, [pong = callbacks.pong](quint64, const QByteArray&) { pong(); });
    }

    // A socket let go is closed on its own time: it may be inside one of its own signals,
    // and a connected one gets the chance to say goodbye before it goes.
    ~QtSocket() override {
        QWebSocket* socket = m_socket;
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        if (socket->state() == QAbstractSocket::ConnectedState) {
            QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(1000, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            socket->close();
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }

    void open(const QUrl& url, const NetworkHeaders& handshakeHeaders) override {
        m_socket->open(qtRequest(url, handshakeHeaders));
    }
    bool isConnected() const override { return m_socket->state() == QAbstractSocket::ConnectedState; }
    qint64 sendTextMessage(const QString& text) override { return m_socket->sendTextMessage(text); }
    qint64 sendBinaryMessage(const QByteArray& bytes) override { return m_socket->sendBinaryMessage(bytes); }
    void ping() override { m_socket->ping(); }
    QString errorString() const override { return m_socket->errorString(); }
    int closeCode() const override { return int(m_socket->closeCode()); }
    QString closeReason() const override { return m_socket->closeReason(); }

private:
    QWebSocket* m_socket;
};

class QtNetworkModule : public NetworkModule {
public:
    std::unique_ptr<NetworkSession> createSession() override { return std::make_unique<QtSession>(); }

    std::unique_ptr<NetworkSocket> createSocket(NetworkSocket::Callbacks callbacks) override {
        return std::make_unique<QtSocket>(std::move(callbacks));
    }

    bool followReachability(std::function<void()> changed) override {
        if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
            return false;
        QNetworkInformation* info = QNetworkInformation::instance();
        QObject::connect(info, &QNetworkInformation::reachabilityChanged, info, [changed = std::move(changed)] { changed(); });
        return true;
    }

    SystemReachability reachability() const override {
        const QNetworkInformation* info = QNetworkInformation::instance();
        if (!info || info->reachability() == QNetworkInformation::Reachability::Unknown)
            return SystemReachability::Unknown;
        // A loopback-only or site-local machine still reaches the back end it is configured for.
        return info->reachability() == QNetworkInformation::Reachability::Disconnected ? SystemReachability::Disconnected
                                                                                        : SystemReachability::Connected;
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::NetworkModule* ovrinNetworkModule() {
    static platform::QtNetworkModule module;
    return &module;
}

#pragma once

// Qt Network and Qt WebSockets live in a module of their own (ovrin_network,
// platform/qtnetwork), loaded with the first request that goes out, the first socket opened
// or the first look at the system's network information: their libraries (and the proxy
// and Kerberos ones they bring) stay out of the app's start, which sends nothing before its
// first frame. These interfaces are all the HTTP client, the WebSocket client, reachability
// and the module know of each other; the module answers networkModule() below with its one
// NetworkModule. Main thread only; every callback runs on the main thread, and none runs
// once its object is gone.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

using NetworkHeaders = QList<QPair<QByteArray, QByteArray>>;

// One transfer as it goes out; the headers are sent as given.
struct NetworkTransferRequest {
    // One part of a multipart/form-data body.
    struct Part {
        NetworkHeaders headers;
        QByteArray body;
    };
    QByteArray verb;   // GET, POST, PUT or DELETE
    QUrl url;
    NetworkHeaders headers;
    QByteArray body;
    // With parts, a POST of them (between this boundary) instead of the body; a
    // Content-Type header, when none is given, names the boundary.
    std::optional<QList<Part>> parts;
    QByteArray boundary;
};

// What came back; redirects are followed unless they lead from https to http.
struct NetworkTransferAnswer {
    QUrl url;              // the address finally answering
    int status = 0;        // 0 when no answer came
    NetworkHeaders headers;
    QByteArray body;
    bool failed = false;   // the transfer did not end well (refused, TLS, cut off, aborted, an error status)
    QString errorString;
};

struct NetworkTransferCallbacks {
    // Bytes done and expected so far (total -1 while unknown).
    std::function<void(qint64 done, qint64 total)> uploadProgress;
    std::function<void(qint64 done, qint64 total)> downloadProgress;
    // Once, when the transfer ends, aborted or not.
    std::function<void(const NetworkTransferAnswer& answer)> finished;
    // Once, when what the transfer holds is gone: after the transfer is let go, or with its
    // session.
    std::function<void()> released;
};

// A transfer on its way. Letting it go ends it: an unfinished one is aborted and
// finished() does not come.
class NetworkTransfer {
public:
    virtual ~NetworkTransfer() = default;
    // Ends the transfer now; finished() follows, possibly before abort() returns.
    virtual void abort() = 0;
};

// Transfers that share connections and certificate checks. Letting it go aborts its
// transfers still on their way, without their finished().
class NetworkSession {
public:
    virtual ~NetworkSession() = default;
    [[nodiscard]] virtual std::unique_ptr<NetworkTransfer> start(const NetworkTransferRequest& request,
                                                                 NetworkTransferCallbacks callbacks) = 0;
};

// One WebSocket connection, with no subprotocols. Letting it go stops its callbacks; a
// connected one is closed on its own time, saying goodbye first.
class NetworkSocket {
public:
    struct Callbacks {
        std::function<void()> connected;
        std::function<void(const QString& text)> text;
        std::function<void(const QByteArray& bytes)> binary;
        std::function<void()> error;
        // The connection ended or could not be made.
        std::function<void()> disconnected;
        // The peer answered a ping().
        std::function<void()> pong;
    };
    virtual ~NetworkSocket() = default;
    // Opens the connection with extra HTTP headers on the handshake, sent as given.
    virtual void open(const QUrl& url, const NetworkHeaders& handshakeHeaders) = 0;
    virtual bool isConnected() const = 0;
    virtual qint64 sendTextMessage(const QString& text) = 0;
    virtual qint64 sendBinaryMessage(const QByteArray& bytes) = 0;
    // Sends a ping (RFC 6455), which the peer answers with a pong.
    virtual void ping() = 0;
    virtual QString errorString() const = 0;
    // The close code (RFC 6455) and reason the connection ended with.
    virtual int closeCode() const = 0;
    virtual QString closeReason() const = 0;
};

// The system's answer on the outside network.
enum class SystemReachability { Unknown, Disconnected, Connected };

class NetworkModule {
public:
    virtual ~NetworkModule() = default;
    [[nodiscard]] virtual std::unique_ptr<NetworkSession> createSession() = 0;
    [[nodiscard]] virtual std::unique_ptr<NetworkSocket> createSocket(NetworkSocket::Callbacks callbacks) = 0;
    // Follows the system's network information, `changed` running at each change of its
    // answer; false where the system offers none. Once per process.
    virtual bool followReachability(std::function<void()> changed) = 0;
    virtual SystemReachability reachability() const = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
NetworkModule* networkModule();
// Whether networkModule() has loaded the module (tests: what sends nothing leaves it
// unloaded).
bool isNetworkModuleLoaded();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::NetworkModule* ovrinNetworkModule();

#pragma once

#include "sandbox/server/SandboxOptions.h"
#include "sandbox/desks/content/FixtureStore.h"
#include "sandbox/desks/content/StaticFiles.h"
#include "sandbox/transport/http/HttpFaults.h"
#include "sandbox/transport/http/HttpRouter.h"
#include "sandbox/transport/http/HttpServer.h"

#include <QMap>
#include <QObject>
#include <functional>
#include <memory>

class QTemporaryDir;
class QWebSocket;
class QWebSocketServer;

namespace sandbox {

class ApiEnvelope;
class ApiSessions;
class GeniusDesk;
class GeniusStore;
class MarketHistoryStore;
class MarketSimulator;
class PriceAlarms;
class PushGateway;
class RepeatedRequests;
class SandboxDatabase;
class SignInThrottle;
class StompBroker;
class TradeStore;
class TradingAccounts;
class TradingEngine;
class UploadStore;

// The local back end on two loopback ports. The app's port answers a request by a route of
// the API table, by a canned fixture, or by a file of the web root (the H5 pages the app's
// web bridge trusts); WebSocket upgrades on the socket paths go to that path's STOMP
// broker. The control port answers only the control endpoints under "/__sandbox/" (never
// faulted), and only to this machine's tools: a request a web page makes (an "Origin" of
// another site, "Sec-Fetch-Site" other than same-origin or none, a "Host" that is not this
// machine's) is refused with 403. So no page, of any origin, changes what the app's port
// serves or reads what the control endpoints tell.
//
// Each socket path has a row in the table of SandboxServer.cpp (socketPathTopics): the
// destinations the server publishes there (closed to clients' SEND) and the topics there
// that belong to one user, written with "{userId}" for the owner's id, such as
// "/topic/login_{userId}". A connection names its user by the session token of its CONNECT
// ("Authorization: Bearer <token>"); a user's topics go to that user only, and no pattern
// that could reach them is taken (see sandbox/transport/stomp/OwnedTopics.h).
//
// Endpoints of the app are added to api() by registration functions, one per area,
// called from registerEndpoints(); they reach the brokers and the market through this object.
class SandboxServer : public QObject {
    Q_OBJECT
public:
    // "/webSocket/market", "/webSocket/front", "/webSocket/im", "/webSocket/push"
    static const QStringList& socketPaths();
    static inline const QString kMarketPath = QStringLiteral("/webSocket/market");
    // The push service's socket path (see PushGateway).
    static inline const QString kPushPath = QStringLiteral("/webSocket/push");
    static inline const QString kControlPrefix = QStringLiteral("/__sandbox/");

    explicit SandboxServer(const SandboxOptions& options = {}, QObject* parent = nullptr);
    ~SandboxServer() override;

    // Listens; false with the reason when it cannot, or when the data folder cannot be
    // used (the sandbox never trades on a state it would lose).
    bool start(QString* error = nullptr);
    quint16 port() const;
    // The port of the control endpoints.
    quint16 controlPort() const;
    // The line printed on start: {"http":port,"ws":port,"control":port}.
    QByteArray portsLine() const;

    const SandboxOptions& options() const { return m_options; }
    HttpRouter& api() { return m_api; }
    HttpRouter& control() { return m_control; }
    HttpFaults& faults() { return m_faults; }
    FixtureStore& fixtures() { return m_fixtures; }
    StaticFiles& web() { return m_web; }
    HttpServer& http() { return *m_http; }
    HttpServer& controlHttp() { return *m_controlHttp; }
    StompBroker* broker(const QString& path) const { return m_brokers.value(path); }
    StompBroker* marketBroker() const { return broker(kMarketPath); }
    MarketSimulator& market() { return *m_market; }
    // The request envelope run before every API handler.
    ApiEnvelope& envelope() { return *m_envelope; }
    // The keyed requests' first answers (run after the envelope).
    RepeatedRequests& repeatedRequests() { return *m_repeatedRequests; }
    // The signed-in sessions, kept in the database.
    ApiSessions& sessions() { return *m_sessions; }
    // Wrong verification codes slow down their source, wherever a code is checked.
    SignInThrottle& codeChecks() { return *m_codeChecks; }
    // The sandbox's SQLite database, "sandbox.sqlite3" in the data folder; every area
    // keeps its tables there (see SandboxDatabase).
    SandboxDatabase& database() { return *m_database; }
    // The trading server: accounts, orders and positions in the database, acting on the
    // market's prices.
    TradingEngine& trading() { return *m_trading; }
    TradingAccounts& tradingAccounts() { return *m_tradingAccounts; }
    // The users' price alerts, checked as the market moves.
    PriceAlarms& priceAlarms() { return *m_priceAlarms; }
    // The push service once its endpoints are registered (see PushApi); none before.
    PushGateway* pushGateway() const { return m_pushGateway; }
    void setPushGateway(PushGateway* gateway) { m_pushGateway = gateway; }
    // Copy trading: geniuses, published orders, copies and watches.
    GeniusDesk& genius() { return *m_genius; }
    // The files users uploaded, with their owners.
    UploadStore& uploads() { return *m_uploads; }
    // Whether the address is a file of this server's upload folder that the user the
    // request acts for uploaded (the address as the upload answered it, by any of the
    // names this server is reached by).
    bool ownsUpload(const HttpRequest& request, const QString& address);
    // The name of the stored upload the address is this server's address of (by any of the
    // names this server is reached by, exactly as the upload answered it); empty otherwise.
    QString uploadNameAt(const HttpRequest& request, const QString& address);
    // Who else may see a user's upload besides its owner (the members of a conversation it
    // was sent in, as the chat server tells): each viewer is asked with the user and the
    // file's name.
    void addUploadViewer(std::function<bool(const QString& userId, const QString& fileName)> viewer) {
        m_uploadViewers.append(std::move(viewer));
    }
    // Whether the user the request acts for may see the stored upload: everyone for a public
    // type, else its owner and those a viewer lets see it; nobody for a file not uploaded.
    bool maySeeUpload(const HttpRequest& request, const QString& fileName);
    // Whether the user's server switch of the type ("MARKET_ALARM", ...) is on, as the
    // configuration endpoints keep it (false until they are registered).
    bool userSwitchOn(const QString& userId, const QString& type) const {
        return m_userSwitch && m_userSwitch(userId, type);
    }
    // Signing out: what the user's session held elsewhere (room tokens, ...) ends with it.
    void addSignOutListener(std::function<void(const QString& userId)> listener) {
        m_signOutListeners.append(std::move(listener));
    }
    void signedOut(const QString& userId) {
        for (const auto& listener : std::as_const(m_signOutListeners))
            listener(userId);
    }
    void setUserSwitchReader(std::function<bool(const QString& userId, const QString& type)> reader) {
        m_userSwitch = std::move(reader);
    }
    // The user read everything (the Messages page's read-all): the message centre marks its
    // messages and announcements read, as the message endpoints keep them.
    void readAllMessages(const QString& userId) const {
        if (m_readAllMessages)
            m_readAllMessages(userId);
    }
    void setReadAllMessages(std::function<void(const QString& userId)> handler) { m_readAllMessages = std::move(handler); }
    // Where the sandbox keeps what it stores (database, uploaded files): --data-dir, or a
    // temporary folder removed when the sandbox ends.
    QString dataDir() const;

    // Takes the WebSocket upgrades of a path no STOMP broker serves (the live rooms' media).
    void addSocketService(const QString& path, std::function<void(QWebSocket* socket)> accept) {
        m_socketServices.insert(path, std::move(accept));
    }

    // A stopped broker side cuts every socket and refuses new upgrades (503) until started.
    void stopBrokers();
    void startBrokers();
    bool brokersRunning() const { return m_brokersRunning; }

    // Back to the state after start: no faults, brokers running, speaking and accepting,
    // no destination open to client SENDs, heart-beats and market as the options say.
    void reset();

    // Answers one request of the app's port (the HTTP server's handler).
    HttpReply handle(HttpRequest& request);
    // Answers one request of the control port.
    HttpReply handleControl(HttpRequest& request);

private:
    void openDatabase();
    // The control side and the app's endpoints (sandbox/SandboxEndpoints.cpp).
    void registerEndpoints();
    std::optional<HttpResponse> upgrade(QTcpSocket* socket, const HttpRequest& request);
    // The addresses this server is reached by, for the request: what uploads' addresses
    // start with.
    QStringList uploadBases(const HttpRequest& request) const;

    SandboxOptions m_options;
    HttpServer* m_http;
    HttpServer* m_controlHttp;
    QWebSocketServer* m_sockets;
    QMap<QString, StompBroker*> m_brokers;
    QMap<QString, std::function<void(QWebSocket*)>> m_socketServices;
    MarketSimulator* m_market;
    HttpRouter m_api;
    HttpRouter m_control;
    HttpFaults m_faults;
    FixtureStore m_fixtures;
    StaticFiles m_web;
    mutable std::unique_ptr<QTemporaryDir> m_tempDataDir;
    std::unique_ptr<SandboxDatabase> m_database;
    std::unique_ptr<ApiSessions> m_sessions;
    std::unique_ptr<SignInThrottle> m_codeChecks;
    std::unique_ptr<TradeStore> m_tradeStore;
    std::unique_ptr<TradingEngine> m_trading;
    std::unique_ptr<TradingAccounts> m_tradingAccounts;
    std::unique_ptr<PriceAlarms> m_priceAlarms;
    std::unique_ptr<GeniusStore> m_geniusStore;
    std::unique_ptr<GeniusDesk> m_genius;
    std::unique_ptr<UploadStore> m_uploads;
    std::unique_ptr<MarketHistoryStore> m_marketHistory;
    std::shared_ptr<ApiEnvelope> m_envelope;
    std::shared_ptr<RepeatedRequests> m_repeatedRequests;
    std::function<bool(const QString&, const QString&)> m_userSwitch;
    std::function<void(const QString&)> m_readAllMessages;
    QList<std::function<void(const QString&)>> m_signOutListeners;
    QList<std::function<bool(const QString&, const QString&)>> m_uploadViewers;
    PushGateway* m_pushGateway = nullptr;
    bool m_brokersRunning = true;
    QString m_startRefusal; // why start() refuses
};

} // namespace sandbox

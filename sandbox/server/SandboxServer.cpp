#include "sandbox/server/SandboxServer.h"

#include "platform/core/Log.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/user/ApiSessions.h"
#include "sandbox/desks/user/SignInThrottle.h"
#include "sandbox/desks/alarm/PriceAlarms.h"
#include "sandbox/desks/content/UploadStore.h"
#include "sandbox/desks/genius/GeniusDesk.h"
#include "sandbox/desks/market/MarketHistoryStore.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/user/SessionAuthenticator.h"
#include "sandbox/transport/stomp/StompBroker.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

namespace sandbox {
namespace {

// The topics without group, the catalogue's groups and the further ones asked for.
QStringList publishedGroups(const SandboxOptions& options) {
    QStringList groups{QString()};
    for (const QuoteGroup& group : quoteGroups())
        groups.append(group.name);
    for (const QString& group : options.quoteGroups)
        if (!groups.contains(group))
            groups.append(group);
    return groups;
}

} // namespace

namespace {

// The socket paths, the destinations the server publishes on each, and the topics of each
// that belong to one user (rows of OwnedTopics: "{userId}" stands for the owner's id; a
// user's topics reach that user only). The app's clients only subscribe to these: chat and
// live-room messages are sent over HTTP and come back from the server, ticks, rates and
// trade results come from the market. So a client's SEND never reaches them, and no other
// destination takes one either unless a test opens it (control "stomp/client-destinations").
// Every path but the push service's takes anonymous connections (public topics only); the
// push service (PushGateway) takes signed-in ones on their own queue.
struct SocketPathTopics {
    QString path;
    QStringList serverDestinations;
    QStringList ownedTopics;
};

const QList<SocketPathTopics>& socketPathTopics() {
    static const QList<SocketPathTopics> table{
        {SandboxServer::kMarketPath,
         {QStringLiteral("/topic/latest_quotation*/**"), QStringLiteral("/topic/exchange_rate*/**"),
          QStringLiteral("/topic/login_*/**")},
         {QStringLiteral("/topic/login_{userId}")}},
        {QStringLiteral("/webSocket/front"),
         {QStringLiteral("/topic/new_message_*/**"), QStringLiteral("/topic/message_read_ack_*/**")},
         {QStringLiteral("/topic/new_message_{userId}"), QStringLiteral("/topic/message_read_ack_{userId}")}},
        {QStringLiteral("/webSocket/im"),
         {QStringLiteral("/topic/new_message_*/**"), QStringLiteral("/topic/message_blocked_*/**"),
          QStringLiteral("/queue/mic_*/**")},
         {QStringLiteral("/queue/mic_{userId}")}},
        {SandboxServer::kPushPath, {QStringLiteral("/queue/push_*/**")}, {QStringLiteral("/queue/push_{userId}")}},
    };
    return table;
}

// Why a request to the control port is refused; empty when it is taken. Tools on this
// machine (curl, the scripts, the tests) send no Origin and no Sec-Fetch-Site; a browser
// sends them with every request a page makes, and a page that renamed another host to this
// machine's address still sends its own host name.
QString controlRequestRefusal(const HttpRequest& request, quint16 controlPort) {
    const QByteArray host = request.header("Host").trimmed().toLower();
    if (!host.isEmpty()) {
        const QUrl asUrl(QStringLiteral("http://") + QString::fromLatin1(host));
        const QString name = asUrl.host();
        const bool local = name == QLatin1String("127.0.0.1") || name == QLatin1String("localhost") || name == QLatin1String("::1");
        if (!asUrl.isValid() || !local)
            return QStringLiteral("The control endpoints answer only requests to this machine's address.");
    }
    const QByteArray origin = request.header("Origin").trimmed();
    if (!origin.isEmpty()) {
        const QUrl from(QString::fromLatin1(origin));
        const bool same = from.scheme() == QLatin1String("http") && from.port() == controlPort
                          && (from.host() == QLatin1String("127.0.0.1") || from.host() == QLatin1String("localhost"));
        if (!same)
            return QStringLiteral("The control endpoints refuse requests of web pages from other sites.");
    }
    const QByteArray site = request.header("Sec-Fetch-Site").trimmed().toLower();
    if (!site.isEmpty() && site != "same-origin" && site != "none")
        return QStringLiteral("The control endpoints refuse requests of web pages from other sites.");
    return {};
}

} // namespace

const QStringList& SandboxServer::socketPaths() {
    static const QStringList paths = [] {
        QStringList all;
        for (const SocketPathTopics& entry : socketPathTopics())
            all.append(entry.path);
        return all;
    }();
    return paths;
}

SandboxServer::SandboxServer(const SandboxOptions& options, QObject* parent)
    : QObject(parent),
      m_options(options),
      m_http(new HttpServer(options.httpLimits, this)),
      m_controlHttp(new HttpServer(options.httpLimits, this)),
      m_sockets(new QWebSocketServer(QStringLiteral("ovrin-sandbox"), QWebSocketServer::NonSecureMode, this)),
      m_fixtures(options.fixturesDir),
      m_web(options.webRoot) {
    for (const SocketPathTopics& entry : socketPathTopics()) {
        auto* broker = new StompBroker(entry.path, this);
        broker->setHeartBeat(options.heartBeat);
        broker->setLimits(options.stompLimits);
        broker->setServerDestinations(entry.serverDestinations);
        for (const QString& row : entry.ownedTopics)
            if (!broker->addOwnedTopic(row))
                qFatal("owned topic %s of %s: it needs \"{userId}\" once and no wildcard", qPrintable(row),
                       qPrintable(entry.path));
        m_brokers.insert(entry.path, broker);
    }
    m_market = new MarketSimulator(marketBroker(), options.seed, this);
    m_market->setInterval(options.tickIntervalMs);
    m_market->setTradingHours(options.tradingHours);
    m_market->setQuoteGroups(publishedGroups(options));

    m_sockets->setSupportedSubprotocols({QStringLiteral("v12.stomp"), QStringLiteral("v11.stomp"),
                                         QStringLiteral("v10.stomp")});
    connect(m_sockets, &QWebSocketServer::newConnection, this, [this] {
        while (QWebSocket* socket = m_sockets->nextPendingConnection()) {
            if (const auto service = m_socketServices.constFind(socket->requestUrl().path());
                service != m_socketServices.cend()) {
                (*service)(socket);
                continue;
            }
            StompBroker* target = broker(socket->requestUrl().path());
            if (target && m_brokersRunning)
                target->accept(socket);
            else
                socket->deleteLater();
        }
    });

    m_http->setRequestHandler([this](HttpRequest& request) { return handle(request); });
    m_controlHttp->setRequestHandler([this](HttpRequest& request) { return handleControl(request); });
    m_http->setUpgradeHandler(
        [this](QTcpSocket* socket, const HttpRequest& request) { return upgrade(socket, request); });

    openDatabase();
    registerEndpoints();
}

SandboxServer::~SandboxServer() = default;

void SandboxServer::openDatabase() {
    const QString folder = dataDir();
    const QString path = QDir(folder).filePath(QStringLiteral("sandbox.sqlite3"));
    QString error;
    if (folder.isEmpty())
        error = QStringLiteral("no temporary folder could be made");
    else if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        error = QStringLiteral("it is not a folder and cannot be made one");
    else
        m_database = SandboxDatabase::open(path, &error);
    if (!m_database) {
        // Nothing is kept in memory in its place: start() refuses with the reason. The
        // areas get a database only so that the server can be taken down whole.
        m_startRefusal = QStringLiteral("cannot use the data folder %1: %2").arg(folder, error);
        m_database = SandboxDatabase::open(QStringLiteral(":memory:"));
    }
    m_sessions = std::make_unique<ApiSessions>(*m_database);
    m_codeChecks = std::make_unique<SignInThrottle>();
    m_tradeStore = std::make_unique<TradeStore>(*m_database);
    m_trading = std::make_unique<TradingEngine>(*m_tradeStore, *m_market);
    m_tradingAccounts = std::make_unique<TradingAccounts>(*m_trading, *m_database);
    m_priceAlarms = std::make_unique<PriceAlarms>(*m_database, *m_market);
    // The market goes on from where it was left in this data folder.
    m_marketHistory = std::make_unique<MarketHistoryStore>(*m_database);
    m_market->attachStore(m_marketHistory.get());
    // Connections name their user by the session token of their CONNECT; the push service
    // puts its own, stricter, rule on its path.
    for (StompBroker* broker : std::as_const(m_brokers)) {
        broker->setAuthenticator(sessionAuthenticator(*m_sessions, true));
        // A message tells of what the database keeps: it goes once the change it tells of
        // is kept, never for one undone (a request's booking and its key undone together).
        broker->setRelease([this](std::function<void()> send) { m_database->afterCommit(std::move(send)); });
    }
    // Ending a session ends the sockets opened with it.
    m_sessions->setEndedListener([this] {
        for (StompBroker* broker : std::as_const(m_brokers))
            endConnectionsOfEndedSessions(*broker, *m_sessions);
    });
    m_geniusStore = std::make_unique<GeniusStore>(*m_database);
    // A child as well, so that it goes with the server to the thread it runs on.
    m_genius = std::make_unique<GeniusDesk>(*m_geniusStore, *m_trading, m_tradingAccounts->users(), m_options.seed, this);
    m_uploads = std::make_unique<UploadStore>(*m_database);
}

QStringList SandboxServer::uploadBases(const HttpRequest& request) const {
    return {requestBaseUrl(request, port()), QStringLiteral("http://127.0.0.1:%1").arg(port()),
            QStringLiteral("http://localhost:%1").arg(port())};
}

bool SandboxServer::ownsUpload(const HttpRequest& request, const QString& address) {
    return m_uploads->ownedBy(address, uploadBases(request), ApiEnvelope::userId(request));
}

QString SandboxServer::uploadNameAt(const HttpRequest& request, const QString& address) {
    const QString name = UploadStore::nameOf(address, uploadBases(request));
    return !name.isEmpty() && m_uploads->find(name) ? name : QString();
}

bool SandboxServer::maySeeUpload(const HttpRequest& request, const QString& fileName) {
    const std::optional<UploadStore::Upload> upload = m_uploads->find(fileName);
    if (!upload)
        return false;
    if (UploadStore::isPublicType(upload->uploadType))
        return true;
    const QString userId = ApiEnvelope::userId(request);
    if (userId.isEmpty())
        return false;
    if (upload->userId == userId)
        return true;
    return std::any_of(m_uploadViewers.cbegin(), m_uploadViewers.cend(),
                       [&](const auto& viewer) { return viewer(userId, upload->name); });
}

QString SandboxServer::dataDir() const {
    if (!m_options.dataDir.isEmpty())
        return m_options.dataDir;
    if (!m_tempDataDir)
        m_tempDataDir = std::make_unique<QTemporaryDir>();
    return m_tempDataDir->isValid() ? m_tempDataDir->path() : QString();
}

bool SandboxServer::start(QString* error) {
    if (!m_startRefusal.isEmpty()) {
        if (error)
            *error = m_startRefusal;
        return false;
    }
    if (!m_http->listen(m_options.port)) {
        if (error)
            *error = QStringLiteral("cannot listen on port %1: %2").arg(m_options.port).arg(m_http->errorString());
        return false;
    }
    if (!m_controlHttp->listen(m_options.controlPort)) {
        if (error)
            *error = QStringLiteral("cannot listen on control port %1: %2")
                         .arg(m_options.controlPort)
                         .arg(m_controlHttp->errorString());
        return false;
    }
    if (m_options.market)
        m_market->start(m_options.tickIntervalMs);
    return true;
}

quint16 SandboxServer::port() const { return m_http->port(); }

quint16 SandboxServer::controlPort() const { return m_controlHttp->port(); }

QByteArray SandboxServer::portsLine() const {
    const QJsonObject ports{{QStringLiteral("http"), int(port())},
                            {QStringLiteral("ws"), int(port())},
                            {QStringLiteral("control"), int(controlPort())}};
    return QJsonDocument(ports).toJson(QJsonDocument::Compact);
}

void SandboxServer::stopBrokers() {
    m_brokersRunning = false;
    for (StompBroker* broker : std::as_const(m_brokers))
        broker->dropAll(StompBroker::DropMode::Abort);
}

void SandboxServer::startBrokers() { m_brokersRunning = true; }

void SandboxServer::reset() {
    m_faults.clear();
    m_brokersRunning = true;
    for (StompBroker* broker : std::as_const(m_brokers)) {
        broker->setSilent(false);
        broker->setRefusal({});
        broker->setHeartBeat(m_options.heartBeat);
        broker->setClientDestinations({});
    }
    m_market->setQuoteGroups(publishedGroups(m_options));
    if (m_options.market)
        m_market->start(m_options.tickIntervalMs);
    else
        m_market->stop();
}

HttpReply SandboxServer::handle(HttpRequest& request) {
    if (m_options.verbose)
        platform::Log::request(QString::fromLatin1(request.method), QUrl(request.path));

    // The control endpoints live on their own port only.
    if (request.path.startsWith(kControlPrefix))
        return HttpResponse::error(404);

    HttpReply reply;
    const std::optional<HttpFault> fault = m_faults.take(request);
    if (fault) {
        reply.delayMs = fault->delayMs;
        switch (fault->kind) {
        case HttpFault::Kind::Close:
            reply.action = HttpReply::Action::Close;
            return reply;
        case HttpFault::Kind::Drop:
            reply.action = HttpReply::Action::Drop;
            return reply;
        case HttpFault::Kind::Status:
            reply.response = HttpResponse::text(fault->status, fault->body.value_or(HttpResponse::reasonPhrase(fault->status)),
                                                fault->contentType.isEmpty() ? "text/plain; charset=utf-8"
                                                                              : fault->contentType);
            return reply;
        case HttpFault::Kind::Delay:
        case HttpFault::Kind::Body:
        case HttpFault::Kind::Lose:
            break;
        }
    }

    bool pathKnown = false;
    if (m_api.match(request.method, request.path, &pathKnown) || pathKnown) {
        reply.response = m_api.dispatch(request);
    } else if (const QString file = m_fixtures.fileFor(request.method, request.path); !file.isEmpty()) {
        const HttpRoute fixture{"*", request.path, [this](HttpRequest& r) {
                                    return m_fixtures.respond(r.method, r.path).value_or(HttpResponse::error(404));
                                },
                                {}};
        reply.response = m_api.run(request, fixture);
    } else {
        reply.response = m_web.respond(request.path);
    }

    // Done, and its answer lost on the way back.
    if (fault && fault->kind == HttpFault::Kind::Lose)
        reply.action = HttpReply::Action::Close;
    if (fault && fault->kind == HttpFault::Kind::Body) {
        // By default a reply cut off in the middle of its JSON.
        reply.response.body = fault->body.value_or(QByteArrayLiteral("{\"code\":200,\"msg\":\"success\",\"data\":{"));
        reply.response.status = fault->status;
        if (!fault->contentType.isEmpty())
            reply.response.contentType = fault->contentType;
    }
    return reply;
}

HttpReply SandboxServer::handleControl(HttpRequest& request) {
    if (m_options.verbose)
        platform::Log::request(QString::fromLatin1(request.method), QUrl(request.path));
    if (const QString refusal = controlRequestRefusal(request, controlPort()); !refusal.isEmpty())
        return HttpResponse::text(403, refusal.toUtf8());
    if (!request.path.startsWith(kControlPrefix))
        return HttpResponse::error(404);
    return m_control.dispatch(request);
}

std::optional<HttpResponse> SandboxServer::upgrade(QTcpSocket* socket, const HttpRequest& request) {
    if (m_socketServices.contains(request.path)) {
        m_sockets->handleConnection(socket);
        return std::nullopt;
    }
    if (!m_brokers.contains(request.path))
        return HttpResponse::error(404);
    if (!m_brokersRunning || !m_brokers.value(request.path)->acceptsSession())
        return HttpResponse::error(503);
    m_sockets->handleConnection(socket);
    return std::nullopt;
}

} // namespace sandbox

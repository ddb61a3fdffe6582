#include "support/FaultProxy.h"

#include "support/WebSocketWire.h"

#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <deque>
#include <map>
#include <optional>

namespace testing_support {

namespace {

const QByteArray kHeadEnd = "\r\n\r\n";

bool pathMatches(const QString& pattern, const QString& path) {
    if (pattern.isEmpty() || pattern == QLatin1String("*"))
        return true;
    if (pattern.endsWith(QLatin1String("/*")))
        return path.startsWith(pattern.left(pattern.size() - 1)) || path == pattern.left(pattern.size() - 2);
    return path == pattern;
}

// A header's value in an HTTP head (names in any case); empty when missing.
QByteArray headerValue(const QByteArray& head, const QByteArray& name) {
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

// The HTTP head at the front of the bytes, taken off them; none while it is not whole.
std::optional<QByteArray> takeHead(QByteArray& bytes) {
    const qsizetype end = bytes.indexOf(kHeadEnd);
    if (end < 0)
        return std::nullopt;
    QByteArray head = bytes.left(end + kHeadEnd.size());
    bytes.remove(0, head.size());
    return head;
}

// One request on its way, and what is to happen to its answer.
struct Exchange {
    QByteArray method;
    QString path;
    std::optional<FaultAction> action;
    std::chrono::milliseconds delay{0};
};

} // namespace

class FaultProxy::Worker {
public:
    // One client connection and its upstream connection.
    struct Link {
        QPointer<QTcpSocket> client;
        QPointer<QTcpSocket> upstream;
        bool upstreamOpen = false;
        bool dead = false;          // swallowing
        bool socket = false;        // upgraded to a WebSocket
        QString socketPath;
        // Client to upstream: what waits for the upstream connection or the network.
        QByteArray toUpstream;
        // The client's request being read: its head, then how much of its body is left.
        QByteArray requestBuffer;
        qint64 requestBodyLeft = 0;
        // Upstream to client: what is read and not passed on yet (a head, a frame), and what
        // is held for the network or a delay.
        QByteArray fromUpstream;
        QByteArray toClient;
        bool inAnswerBody = false;
        qint64 answerBodyLeft = 0;
        qint64 answerBodyPassed = 0; // of a CutAnswer
        qint64 answerBodyHalf = 0;
        bool opaque = false; // an answer framed otherwise: the rest passes as it comes
        std::deque<Exchange> exchanges;
        QTimer* delayTimer = nullptr;
        bool closeWhenUp = false; // the upstream ended while the network stalled
    };

    struct Rule {
        int id = 0;
        FaultRule rule;
        int hits = 0;
    };

    Worker() {
        m_thread.setObjectName(QStringLiteral("fault-proxy"));
        m_thread.start();
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
    }

    ~Worker() {
        run([this] {
            const auto links = std::exchange(m_links, {});
            for (const auto& [socket, link] : links) {
                for (QTcpSocket* side : {link->client.data(), link->upstream.data()})
                    if (side) {
                        side->disconnect(m_context);
                        side->abort();
                    }
            }
            delete m_context;
            m_context = nullptr;
        });
        m_thread.quit();
        m_thread.wait();
    }

    // Runs the work on the proxy's thread and waits for it.
    template <class Fn>
    void run(Fn work) {
        QMetaObject::invokeMethod(m_context, std::move(work), Qt::BlockingQueuedConnection);
    }

    bool start(quint16 upstream) {
        bool listening = false;
        run([&] {
            m_upstream = upstream;
            m_server = new QTcpServer(m_context);
            m_server->setProxy(QNetworkProxy::NoProxy);
            QObject::connect(m_server, &QTcpServer::newConnection, m_context, [this] { accept(); });
            listening = m_server->listen(QHostAddress::LocalHost, 0);
            m_port = listening ? m_server->serverPort() : 0;
        });
        return listening;
    }

    // ---- rules ----------------------------------------------------------------------

    // What a rule may meet on a link.
    enum class Meeting {
        Start,        // a request's head, or a socket's upgrade
        ClientFrames, // what the client sends on an open socket: only Cut and Swallow
        ServerFrame,  // a frame the back end sends on an open socket
    };

    // The first rule with uses left for the traffic and path, counted; none when none.
    std::optional<Rule> take(FaultTraffic traffic, const QString& path, const QByteArray& method,
                             Meeting meeting = Meeting::Start, const QByteArray& payload = {}) {
        QMutexLocker lock(&m_mutex);
        for (Rule& entry : m_rules) {
            const FaultRule& rule = entry.rule;
            if (rule.count == 0)
                continue;
            if (rule.traffic != FaultTraffic::Any && rule.traffic != traffic)
                continue;
            if (!pathMatches(rule.path, path))
                continue;
            if (!rule.method.isEmpty() && traffic == FaultTraffic::Http && rule.method != method)
                continue;
            const bool ending = rule.action == FaultAction::Cut || rule.action == FaultAction::Swallow;
            if (meeting == Meeting::ClientFrames && !ending)
                continue;
            // A lost answer on a socket is a frame it names (a data frame, no heart-beat).
            if (meeting == Meeting::ServerFrame && rule.action == FaultAction::LoseAnswer) {
                const bool heartBeat = payload.trimmed().isEmpty();
                if (rule.contains.isEmpty() ? heartBeat : !payload.contains(rule.contains))
                    continue;
            }
            if (meeting == Meeting::ServerFrame && rule.action == FaultAction::CutAnswer)
                continue;
            if (rule.count > 0)
                --entry.rule.count;
            ++entry.hits;
            return entry;
        }
        return std::nullopt;
    }

    void note(const QString& line) {
        QMutexLocker lock(&m_mutex);
        m_events.append(line);
    }

    // ---- connections ----------------------------------------------------------------

    void accept() {
        while (QTcpSocket* client = m_server->nextPendingConnection()) {
            if (m_network == Network::Down) {
                note(QStringLiteral("cut a new connection: the network is down"));
                client->abort();
                client->deleteLater();
                continue;
            }
            auto link = std::make_shared<Link>();
            link->client = client;
            m_links[client] = link;
            auto* upstream = new QTcpSocket(m_context);
            upstream->setProxy(QNetworkProxy::NoProxy);
            link->upstream = upstream;
            QObject::connect(client, &QTcpSocket::readyRead, m_context, [this, link] { fromClient(*link); });
            QObject::connect(client, &QTcpSocket::disconnected, m_context, [this, link] { drop(link); });
            QObject::connect(upstream, &QTcpSocket::connected, m_context, [this, link] {
                link->upstreamOpen = true;
                flushUpstream(*link);
            });
            QObject::connect(upstream, &QTcpSocket::readyRead, m_context, [this, link] { fromUpstream(*link); });
            QObject::connect(upstream, &QTcpSocket::disconnected, m_context, [this, link] { upstreamEnded(link); });
            QObject::connect(upstream, &QTcpSocket::errorOccurred, m_context, [this, link](QAbstractSocket::SocketError) {
                if (!link->upstreamOpen)
                    upstreamEnded(link);
            });
            upstream->connectToHost(QHostAddress::LocalHost, m_upstream);
        }
    }

    // Ends both sides of the link.
    void drop(std::shared_ptr<Link> link) { // a copy: the map's own goes here
        if (link->client) {
            m_links.erase(link->client.data());
            link->client->disconnect(m_context);
            link->client->abort();
            link->client->deleteLater();
        }
        if (link->upstream) {
            link->upstream->disconnect(m_context);
            link->upstream->abort();
            link->upstream->deleteLater();
        }
        link->client = nullptr;
        link->upstream = nullptr;
    }

    void upstreamEnded(const std::shared_ptr<Link>& link) {
        if (!link->client)
            return;
        if (link->upstream && link->upstream->bytesAvailable() > 0)
            fromUpstream(*link);
        if (m_network == Network::Stalled) {
            link->closeWhenUp = true;
            return;
        }
        // What the back end said before it ended reaches the client, then the end.
        flushClient(*link);
        if (link->client) {
            link->client->disconnectFromHost();
            if (link->client && link->client->state() == QAbstractSocket::UnconnectedState)
                drop(link);
        }
    }

    // ---- client to upstream -----------------------------------------------------------

    void fromClient(Link& link) {
        if (!link.client)
            return;
        QByteArray bytes = link.client->readAll();
        if (link.dead || m_network == Network::Down)
            return;
        if (link.socket) {
            if (const auto rule = take(FaultTraffic::Socket, link.socketPath, {}, Meeting::ClientFrames)) {
                applyToSocket(link, *rule);
                return;
            }
            sendUpstream(link, bytes);
            return;
        }
        link.requestBuffer += bytes;
        while (!link.requestBuffer.isEmpty() && !link.dead && link.client) {
            if (link.requestBodyLeft > 0) {
                const QByteArray part = link.requestBuffer.left(qsizetype(link.requestBodyLeft));
                link.requestBuffer.remove(0, part.size());
                link.requestBodyLeft -= part.size();
                sendUpstream(link, part);
                continue;
            }
            if (link.socket) { // bytes after an upgrade request: the socket's own
                sendUpstream(link, std::exchange(link.requestBuffer, {}));
                return;
            }
            const std::optional<QByteArray> head = takeHead(link.requestBuffer);
            if (!head || !request(link, *head))
                return;
        }
    }

    // A request's head: its rule, then on its way. False when the link ends here.
    bool request(Link& link, const QByteArray& head) {
        const QList<QByteArray> words = head.left(head.indexOf('\r')).split(' ');
        const QByteArray method = words.value(0);
        const QByteArray target = words.value(1);
        const QString path = QString::fromUtf8(target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?')));
        const bool upgrade = headerValue(head, "Upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
        const FaultTraffic traffic = upgrade ? FaultTraffic::Socket : FaultTraffic::Http;
        const std::optional<Rule> rule = take(traffic, path, method);
        const QString what = upgrade ? QStringLiteral("the socket %1").arg(path)
                                     : QStringLiteral("%1 %2").arg(QString::fromLatin1(method), path);
        if (rule && rule->rule.action == FaultAction::Cut) {
            note(QStringLiteral("cut %1").arg(what));
            drop(m_links.at(link.client.data()));
            return false;
        }
        if (rule && rule->rule.action == FaultAction::Swallow) {
            note(QStringLiteral("swallowed %1").arg(what));
            link.dead = true;
            return false;
        }
        if (upgrade) {
            link.socket = true;
            link.socketPath = path;
        } else {
            link.requestBodyLeft = headerValue(head, "Content-Length").toLongLong();
        }
        Exchange exchange{method, path, std::nullopt, std::chrono::milliseconds(0)};
        if (rule) {
            exchange.action = rule->rule.action;
            exchange.delay = rule->rule.delay;
        }
        link.exchanges.push_back(exchange);
        sendUpstream(link, head);
        return true;
    }

    void sendUpstream(Link& link, const QByteArray& bytes) {
        link.toUpstream += bytes;
        flushUpstream(link);
    }

    void flushUpstream(Link& link) {
        if (!link.upstream || !link.upstreamOpen || m_network != Network::Up || link.toUpstream.isEmpty())
            return;
        link.upstream->write(std::exchange(link.toUpstream, {}));
    }

    // ---- upstream to client -----------------------------------------------------------

    void fromUpstream(Link& link) {
        if (!link.upstream)
            return;
        link.fromUpstream += link.upstream->readAll();
        if (link.dead) {
            link.fromUpstream.clear();
            return;
        }
        while (!link.fromUpstream.isEmpty() && link.client && !link.dead) {
            if (link.opaque) {
                passToClient(link, std::exchange(link.fromUpstream, {}));
                return;
            }
            if (link.socket && link.exchanges.empty()) {
                if (!socketFrames(link))
                    return;
                continue;
            }
            if (link.inAnswerBody) {
                if (!answerBody(link))
                    return;
                continue;
            }
            const std::optional<QByteArray> head = takeHead(link.fromUpstream);
            if (!head || !answerHead(link, *head))
                return;
        }
    }

    // The head of the answer to the oldest request. False when the link ends here.
    bool answerHead(Link& link, const QByteArray& head) {
        const Exchange exchange = link.exchanges.empty() ? Exchange{} : link.exchanges.front();
        const int status = head.mid(9, 3).toInt();
        const QByteArray length = headerValue(head, "Content-Length");
        const QString what = QStringLiteral("%1 %2").arg(QString::fromLatin1(exchange.method), exchange.path);
        if (exchange.action == FaultAction::LoseAnswer) {
            note(QStringLiteral("lost the answer to %1").arg(what));
            drop(m_links.at(link.client.data()));
            return false;
        }
        if (exchange.action == FaultAction::Delay)
            holdClient(link, exchange.delay, what);
        passToClient(link, head);
        if (status == 101) {
            link.exchanges.clear(); // the socket's frames from here on
            return true;
        }
        const bool bodiless = exchange.method == "HEAD" || status == 204 || status == 304 || (status >= 100 && status < 200);
        if (!bodiless && length.isEmpty()) {
            link.opaque = true;
            link.exchanges.pop_front();
            return true;
        }
        link.answerBodyLeft = bodiless ? 0 : length.toLongLong();
        link.answerBodyPassed = 0;
        link.answerBodyHalf = link.answerBodyLeft / 2;
        link.inAnswerBody = true;
        if (exchange.action == FaultAction::CutAnswer)
            note(QStringLiteral("cut in the middle the answer to %1 (%2 of %3 bytes)")
                     .arg(what)
                     .arg(link.answerBodyHalf)
                     .arg(link.answerBodyLeft));
        return answerBody(link);
    }

    // The body of the answer being read. False when the link ends here.
    bool answerBody(Link& link) {
        const Exchange& exchange = link.exchanges.front();
        if (exchange.action == FaultAction::CutAnswer) {
            const qint64 wanted = link.answerBodyHalf - link.answerBodyPassed;
            const QByteArray part = link.fromUpstream.left(qsizetype(wanted));
            link.fromUpstream.remove(0, part.size());
            link.answerBodyPassed += part.size();
            passToClient(link, part);
            if (link.answerBodyPassed < link.answerBodyHalf)
                return false; // more to come
            link.exchanges.clear();
            closeClientAfterWrites(link);
            return false;
        }
        const QByteArray part = link.fromUpstream.left(qsizetype(link.answerBodyLeft));
        link.fromUpstream.remove(0, part.size());
        link.answerBodyLeft -= part.size();
        passToClient(link, part);
        if (link.answerBodyLeft > 0)
            return false;
        link.inAnswerBody = false;
        link.exchanges.pop_front();
        return true;
    }

    // The WebSocket frames read: each whole one meets the socket rules. False when the link
    // ends here or no whole frame is left.
    bool socketFrames(Link& link) {
        const QList<WireFrame> frames = takeWireFrames(link.fromUpstream);
        if (frames.isEmpty())
            return false;
        for (const WireFrame& frame : frames) {
            const bool data = frame.opcode == websocket_opcode::kText || frame.opcode == websocket_opcode::kBinary;
            const std::optional<Rule> rule = take(FaultTraffic::Socket, link.socketPath, {}, Meeting::ServerFrame,
                                                  data ? frame.payload : QByteArray());
            if (rule && (rule->rule.action == FaultAction::Cut || rule->rule.action == FaultAction::Swallow)) {
                applyToSocket(link, *rule);
                return false;
            }
            if (rule && rule->rule.action == FaultAction::LoseAnswer && data) {
                note(QStringLiteral("lost a frame of the socket %1: %2")
                         .arg(link.socketPath, QString::fromUtf8(frame.payload.left(60)).simplified()));
                continue;
            }
            if (rule && rule->rule.action == FaultAction::Delay)
                holdClient(link, rule->rule.delay, QStringLiteral("a frame of the socket %1").arg(link.socketPath));
            passToClient(link, frame.wire);
        }
        return !link.fromUpstream.isEmpty();
    }

    void applyToSocket(Link& link, const Rule& rule) {
        if (rule.rule.action == FaultAction::Cut) {
            note(QStringLiteral("cut the socket %1").arg(link.socketPath));
            drop(m_links.at(link.client.data()));
            return;
        }
        note(QStringLiteral("swallowed the socket %1").arg(link.socketPath));
        link.dead = true;
        link.fromUpstream.clear();
        link.toClient.clear();
    }

    // Holds what goes to the client for the delay.
    void holdClient(Link& link, std::chrono::milliseconds delay, const QString& what) {
        note(QStringLiteral("delayed %1 by %2 ms").arg(what).arg(delay.count()));
        if (!link.delayTimer) {
            link.delayTimer = new QTimer(link.client);
            link.delayTimer->setSingleShot(true);
            link.delayTimer->setTimerType(Qt::PreciseTimer);
            QObject::connect(link.delayTimer, &QTimer::timeout, m_context, [this, client = link.client] {
                if (client && m_links.count(client.data()))
                    flushClient(*m_links.at(client.data()));
            });
        }
        link.delayTimer->start(delay);
    }

    void passToClient(Link& link, const QByteArray& bytes) {
        link.toClient += bytes;
        flushClient(link);
    }

    void flushClient(Link& link) {
        if (!link.client || m_network != Network::Up || (link.delayTimer && link.delayTimer->isActive()))
            return;
        if (!link.toClient.isEmpty())
            link.client->write(std::exchange(link.toClient, {}));
    }

    void closeClientAfterWrites(Link& link) {
        flushClient(link);
        if (link.upstream) {
            link.upstream->disconnect(m_context);
            link.upstream->abort();
            link.upstream->deleteLater();
            link.upstream = nullptr;
        }
        if (link.client)
            link.client->disconnectFromHost();
    }

    // ---- the network ------------------------------------------------------------------

    void setNetwork(Network network) {
        const Network before = m_network;
        m_network = network;
        if (network == before)
            return;
        if (network == Network::Down) {
            note(QStringLiteral("the network went down: %1 connections cut").arg(m_links.size()));
            closeMatching(FaultTraffic::Any, QStringLiteral("*"));
            return;
        }
        if (network == Network::Stalled) {
            note(QStringLiteral("the network stalled"));
            return;
        }
        note(QStringLiteral("the network came back"));
        const auto links = m_links;
        for (const auto& [socket, link] : links) {
            flushUpstream(*link);
            flushClient(*link);
            if (link->closeWhenUp)
                upstreamEnded(link);
        }
    }

    void closeMatching(FaultTraffic traffic, const QString& path) {
        const auto links = m_links;
        for (const auto& [socket, link] : links) {
            if (traffic == FaultTraffic::Socket && !link->socket)
                continue;
            if (traffic == FaultTraffic::Http && link->socket)
                continue;
            if (link->socket && !pathMatches(path, link->socketPath))
                continue;
            if (!link->socket && path != QLatin1String("*")
                && (link->exchanges.empty() || !pathMatches(path, link->exchanges.front().path)))
                continue;
            drop(link);
        }
    }

    QThread m_thread;
    QObject* m_context = nullptr;
    QTcpServer* m_server = nullptr;
    quint16 m_port = 0;
    quint16 m_upstream = 0;
    Network m_network = Network::Up;
    std::map<QTcpSocket*, std::shared_ptr<Link>> m_links;

    // Read from both threads.
    mutable QMutex m_mutex;
    QList<Rule> m_rules;
    int m_nextRule = 0;
    QStringList m_events;
};

FaultProxy::FaultProxy() : m_worker(std::make_unique<Worker>()) {}

FaultProxy::~FaultProxy() = default;

bool FaultProxy::start(quint16 upstreamPort) { return m_worker->start(upstreamPort); }

quint16 FaultProxy::port() const { return m_worker->m_port; }

void FaultProxy::setUpstream(quint16 upstreamPort) {
    m_worker->run([this, upstreamPort] { m_worker->m_upstream = upstreamPort; });
}

int FaultProxy::addRule(const FaultRule& rule) {
    QMutexLocker lock(&m_worker->m_mutex);
    const int id = ++m_worker->m_nextRule;
    m_worker->m_rules.append({id, rule, 0});
    return id;
}

void FaultProxy::removeRule(int id) {
    QMutexLocker lock(&m_worker->m_mutex);
    for (Worker::Rule& entry : m_worker->m_rules)
        if (entry.id == id)
            entry.rule.count = 0; // kept for its hits
}

void FaultProxy::clearRules() {
    QMutexLocker lock(&m_worker->m_mutex);
    for (Worker::Rule& entry : m_worker->m_rules)
        entry.rule.count = 0;
}

int FaultProxy::hits(int id) const {
    QMutexLocker lock(&m_worker->m_mutex);
    for (const Worker::Rule& entry : m_worker->m_rules)
        if (entry.id == id)
            return entry.hits;
    return 0;
}

void FaultProxy::setNetwork(Network network) {
    m_worker->run([this, network] { m_worker->setNetwork(network); });
}

void FaultProxy::closeConnections(FaultTraffic traffic, const QString& path) {
    m_worker->run([this, traffic, path] { m_worker->closeMatching(traffic, path); });
}

int FaultProxy::openConnections() const {
    int count = 0;
    m_worker->run([&] { count = int(m_worker->m_links.size()); });
    return count;
}

int FaultProxy::openSockets() const {
    int count = 0;
    m_worker->run([&] {
        for (const auto& [socket, link] : m_worker->m_links)
            count += link->socket ? 1 : 0;
    });
    return count;
}

QStringList FaultProxy::events() const {
    QMutexLocker lock(&m_worker->m_mutex);
    return m_worker->m_events;
}

} // namespace testing_support

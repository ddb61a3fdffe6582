#pragma once

// A TCP proxy between the app and the back end that plays a bad network: it cuts
// connections, swallows what is sent, delays answers, loses answers after the back end has
// taken the request, and cuts an answer in the middle, for HTTP requests and WebSocket
// connections alike (it reads HTTP/1.1 requests and answers, and the WebSocket frames after
// an upgrade). It runs on a thread of its own, so that a test that waits in a nested event
// loop, or blocks, does not hold the traffic up; every call takes effect before it returns.
//
//   FaultProxy proxy;
//   ASSERT_TRUE(proxy.start(backEnd.port()));          // the app is pointed at proxy.port()
//   const int lost = proxy.addRule({.action = FaultAction::LoseAnswer, .path = "/trade/order/open", .count = 1});
//   ...                                                // the app sends the order
//   proxy.hits(lost);                                  // 1: the back end took it, the app had no answer
//   proxy.setNetwork(FaultProxy::Network::Down);       // every connection cut, new ones too
//   proxy.setNetwork(FaultProxy::Network::Up);

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

namespace testing_support {

// What a fault does to the traffic it meets.
enum class FaultAction {
    // Closes the connection at once: a request met never reaches the back end.
    Cut,
    // Takes what comes and passes nothing on, either way, from then on; the connection
    // stays open (a black hole).
    Swallow,
    // Passes the request on and holds its answer (a socket's frames) back for the delay.
    Delay,
    // Passes the request on; when its answer comes, closes the connection without it. On a
    // WebSocket: leaves out the back end's data frames that hold `contains`.
    LoseAnswer,
    // Passes the request on; of its answer, the head and the first half of the body, then
    // closes the connection (an answer cut in the middle).
    CutAnswer,
};

// The traffic a rule meets.
enum class FaultTraffic { Http, Socket, Any };

struct FaultRule {
    FaultAction action = FaultAction::Cut;
    FaultTraffic traffic = FaultTraffic::Any;
    // The request's path (without the query), or the socket's upgrade path: exact, a prefix
    // "/a/*", or "*" for every path.
    QString path = QStringLiteral("*");
    // An HTTP method; empty: any.
    QByteArray method;
    std::chrono::milliseconds delay{0};
    // For LoseAnswer on a socket: only frames whose payload holds this text (empty: every
    // data frame but heart-beats).
    QByteArray contains;
    // How many more requests, frames or connections it meets; -1: all of them.
    int count = -1;
};

class FaultProxy {
public:
    FaultProxy();
    // Stops the thread; every connection ends.
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    // Listens on a free port of 127.0.0.1 and passes what comes on to the upstream port of
    // 127.0.0.1. False when it cannot listen.
    bool start(quint16 upstreamPort);
    quint16 port() const;
    // New connections go to this upstream port from now on (a back end started again).
    void setUpstream(quint16 upstreamPort);

    // Rules meet what comes from now on: a request sent after, a connection opened after,
    // and, on a WebSocket open before, the frames that come after. The first rule that
    // matches and has uses left applies. The rule's id.
    int addRule(const FaultRule& rule);
    void removeRule(int id);
    void clearRules();
    // How many requests, frames or connections the rule has met.
    int hits(int id) const;

    // The network as a whole. Down closes every connection and every new one at once (a
    // cut); Stalled passes nothing and keeps the connections open, and what it held passes
    // when the network is up again (a stall, as TCP delivers once a path heals).
    enum class Network { Up, Down, Stalled };
    void setNetwork(Network network);
    // Closes the open connections the rule's traffic and path name (its action is not used).
    void closeConnections(FaultTraffic traffic, const QString& path = QStringLiteral("*"));
    // Open connections, and of them WebSockets.
    int openConnections() const;
    int openSockets() const;

    // What the proxy did to the traffic, one line each, oldest first ("lost the answer to
    // POST /trade/order/open").
    QStringList events() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace testing_support

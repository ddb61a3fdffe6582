#pragma once

// Shared set-up of the tick benchmarks: the sandbox runs on a thread of its own with its
// market stopped; a benchmark subscribes on the main thread, counts what arrives and moves
// the market by hand. A benchmark that times the app alone moves the sandbox's thread off
// the core it runs on (BackEndCore::Others); one that times ticks from the market to the
// app keeps the two on the same core.

#include "bench/support/BenchMain.h"
#include "bench/support/TimedCore.h"
#include "platform/network/StompClient.h"
#include "sandbox/server/SandboxServer.h"
#include "sandbox/desks/market/MarketSimulator.h"
#include "sandbox/desks/market/MarketSymbols.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>

namespace platform {
// Hands a STOMP client bytes as its WebSocket hands over a received message (the client
// names this struct its friend).
struct StompClientBenchAccess {
    static void receive(StompClient& client, const QByteArray& bytes) { client.onMessage(bytes); }
};
} // namespace platform

namespace benchsupport {

enum class BackEndCore { Timed, Others };

class SandboxMarketBench {
public:
    qint64 messages = 0;
    qint64 bytes = 0;

    explicit SandboxMarketBench(BackEndCore core = BackEndCore::Timed) {
        sandbox::SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.heartBeat = {0, 0};
        m_server = new sandbox::SandboxServer(options);
        m_server->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_server, &QObject::deleteLater);
        m_thread.start();
        QMetaObject::invokeMethod(
            m_server,
            [this, core] {
                if (core == BackEndCore::Others)
                    moveOffTheTimedCore();
                if (m_server->start()) {
                    m_port = m_server->port();
                    m_controlPort = m_server->controlPort();
                }
            },
            Qt::BlockingQueuedConnection);
    }
    virtual ~SandboxMarketBench() {
        m_thread.quit();
        m_thread.wait();
    }

    quint16 port() const { return m_port; }

    // A call of the back end's control side ("/__sandbox/<path>", on its own port), playing
    // the other side of the app; the answer's data, undefined when it was refused.
    QJsonValue control(const QByteArray& method, const QString& path, const QJsonObject& args = {}) {
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_controlPort).arg(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(10000);
        const QByteArray body = args.isEmpty() ? QByteArray() : QJsonDocument(args).toJson(QJsonDocument::Compact);
        QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
        waitUntil([reply] { return reply->isFinished(); });
        const QByteArray answer = reply->readAll();
        const bool failed = reply->error() != QNetworkReply::NoError;
        reply->deleteLater();
        const QJsonObject envelope = QJsonDocument::fromJson(answer).object();
        if (failed || envelope.value(QStringLiteral("code")).toInt() != 200)
            return QJsonValue(QJsonValue::Undefined);
        return envelope.value(QStringLiteral("data"));
    }

    // Runs the event loop until the condition holds.
    void waitUntil(std::function<bool()> condition) {
        if (condition())
            return;
        QEventLoop events;
        m_done = std::move(condition);
        m_loop = &events;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &events, [this] { arrived(); });
        poll.start(5);
        events.exec();
        m_loop = nullptr;
    }
    // Called by the subscriber for whatever arrives: ends a wait whose condition now holds.
    void arrived() {
        if (m_loop && m_done())
            m_loop->quit();
    }

    // The sandbox moves the market `steps` times; every step publishes one tick per symbol.
    void run(int steps) {
        const qint64 expected = messages + qint64(steps) * sandbox::marketSymbols().size();
        QMetaObject::invokeMethod(m_server, [this, steps] {
            for (int i = 0; i < steps; ++i)
                m_server->market().step();
        });
        waitUntil([this, expected] { return messages >= expected; });
    }

    // One benchmark's loop: `steps` market moves per iteration, frames and bytes counted.
    void measure(benchmark::State& state) {
        const int steps = int(state.range(0));
        const qint64 firstMessages = messages;
        const qint64 firstBytes = bytes;
        for (auto _ : state)
            run(steps);
        state.SetItemsProcessed(messages - firstMessages);
        state.SetBytesProcessed(bytes - firstBytes);
        state.counters["frames/s"] = benchmark::Counter(double(messages - firstMessages), benchmark::Counter::kIsRate);
    }

private:
    QThread m_thread;
    sandbox::SandboxServer* m_server = nullptr;
    quint16 m_port = 0;
    quint16 m_controlPort = 0;
    std::function<bool()> m_done;
    QEventLoop* m_loop = nullptr;
};

// `count` ticks framed as the broker frames them for the subscription: the symbols in
// catalogue order, over and over, each time at a price a little way from its start.
inline QList<QByteArray> tickFrames(const QByteArray& subscription, int count) {
    QList<QByteArray> frames;
    const QList<sandbox::MarketSymbol>& symbols = sandbox::marketSymbols();
    for (int i = 0; i < count; ++i) {
        const sandbox::MarketSymbol& s = symbols.at(i % symbols.size());
        const qint64 bid = s.startBid + (i * 7919 % 41) - 20;
        const QByteArray body = "{\"s\":\"" + s.code.toLatin1() + "\",\"t\":" + QByteArray::number(1700000000000LL + i) +
                                ",\"a\":\"" + sandbox::pointsToText(bid + s.spread, s.digits).toLatin1() +
                                "\",\"b\":\"" + sandbox::pointsToText(bid, s.digits).toLatin1() + "\"}";
        platform::StompFrame frame("MESSAGE",
                                   {{"destination", "/topic/latest_quotation/" + s.category.toLatin1() + "." + s.code.toLatin1()},
                                    {"content-type", "application/json;charset=UTF-8"},
                                    {"subscription", subscription},
                                    {"message-id", QByteArray::number(i)},
                                    {"content-length", QByteArray::number(body.size())}},
                                   body);
        frames.append(frame.encode());
    }
    return frames;
}

} // namespace benchsupport

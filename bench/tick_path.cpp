// MESSAGE frames per second from the sandbox's broker, through the STOMP socket wrapper,
// to a subscribed handler. The sandbox runs on a thread of its own; the wrapper and its
// handler run on the main thread, as in the app.

#include "foundation/socket/OVRINWebSocketzqv.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/market/MarketSimulator.h"
#include "sandbox/market/MarketSymbols.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace {

struct Bench {
    QThread thread;
    sandbox::SandboxServer* server = nullptr;
    std::unique_ptr<OVRINWebSocketzqv> socket;
    qint64 messages = 0;
    qint64 bytes = 0;
    std::function<bool()> done;
    QEventLoop* loop = nullptr;

    Bench() {
        sandbox::SandboxOptions options;
        options.port = 0;
        options.market = false;
        options.heartBeat = {0, 0};
        server = new sandbox::SandboxServer(options);
        server->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, server, &QObject::deleteLater);
        thread.start();
        quint16 port = 0;
        QMetaObject::invokeMethod(
            server, [&] { port = server->start() ? server->port() : 0; }, Qt::BlockingQueuedConnection);

        bool subscribed = false;
        socket = std::make_unique<OVRINWebSocketzqv>(
            QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(port), std::nullopt,
            [this, &subscribed](OVRINWebSocketzqv* s, const auto&, const QString&, const QString& error) {
                if (!error.isNull() || !s->connected())
                    return;
                s->subscribeTo(QStringLiteral("/topic/latest_quotation/*"),
                               [this](OVRINWebSocketzqv*, const QMap<QString, QString>&, const QString& body) {
                                   ++messages;
                                   bytes += body.size();
                                   if (loop && done())
                                       loop->quit();
                               });
                subscribed = true;
            });
        waitUntil([&] { return subscribed; });
        // The SUBSCRIBE frame is on its way; give the broker a moment to take it.
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
    }

    ~Bench() {
        socket.reset();
        thread.quit();
        thread.wait();
    }

    void waitUntil(std::function<bool()> condition) {
        if (condition())
            return;
        QEventLoop events;
        done = std::move(condition);
        loop = &events;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &events, [&] {
            if (done())
                events.quit();
        });
        poll.start(5);
        events.exec();
        loop = nullptr;
    }

    // The sandbox moves the market `steps` times; every step publishes one tick per symbol.
    void run(int steps) {
        const qint64 expected = messages + qint64(steps) * sandbox::marketSymbols().size();
        QMetaObject::invokeMethod(server, [this, steps] {
            for (int i = 0; i < steps; ++i)
                server->market().step();
        });
        waitUntil([this, expected] { return messages >= expected; });
    }
};

Bench* g_bench = nullptr;

void BM_TicksThroughTheSocketWrapper(benchmark::State& state) {
    const int steps = int(state.range(0));
    const qint64 firstMessages = g_bench->messages;
    const qint64 firstBytes = g_bench->bytes;
    for (auto _ : state)
        g_bench->run(steps);
    state.SetItemsProcessed(g_bench->messages - firstMessages);
    state.SetBytesProcessed(g_bench->bytes - firstBytes);
    state.counters["frames/s"] =
        benchmark::Counter(double(g_bench->messages - firstMessages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TicksThroughTheSocketWrapper)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Bench bench;
    g_bench = &bench;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bench = nullptr;
    return 0;
}

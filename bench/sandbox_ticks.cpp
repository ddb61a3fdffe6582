// MESSAGE frames per second from the sandbox's broker to one subscriber over loopback.
// The sandbox runs on a thread of its own; the subscriber is a bare QWebSocket on the main
// thread that decodes every frame with the shared STOMP parser.

#include "platform/network/StompParser.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/market/MarketSimulator.h"
#include "sandbox/market/MarketSymbols.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <functional>
#include <benchmark/benchmark.h>

using platform::StompFrame;
using platform::StompFrameView;

namespace {

struct Bench {
    QThread thread;
    sandbox::SandboxServer* server = nullptr;
    QWebSocket socket;
    platform::StompParser parser;
    qint64 messages = 0;
    qint64 bytes = 0;
    int answers = 0; // CONNECTED and RECEIPT frames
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

        socket.setProxy(QNetworkProxy::NoProxy);
        QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            const QByteArray data = text.toUtf8();
            bytes += data.size();
            parser.feed(data, [this](const StompFrameView& frame) {
                if (frame.command == "MESSAGE")
                    ++messages;
                else
                    ++answers;
            });
            if (loop && done())
                loop->quit();
        });
        QObject::connect(&socket, &QWebSocket::connected, [this] {
            if (loop && done())
                loop->quit();
        });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(port)));
        waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; });
        send(StompFrame("CONNECT", {{"accept-version", "1.2"}, {"host", "127.0.0.1"}, {"heart-beat", "0,0"}}));
        send(StompFrame("SUBSCRIBE", {{"id", "sub-0"}, {"destination", "/topic/latest_quotation/*"}, {"receipt", "r"}}));
        waitUntil([this] { return answers == 2; });
    }

    ~Bench() {
        socket.close();
        thread.quit();
        thread.wait();
    }

    void send(const StompFrame& frame) { socket.sendTextMessage(QString::fromUtf8(frame.encode())); }

    void waitUntil(std::function<bool()> condition) {
        if (condition())
            return;
        QEventLoop events;
        done = std::move(condition);
        loop = &events;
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

void BM_SandboxTicksToOneSubscriber(benchmark::State& state) {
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
BENCHMARK(BM_SandboxTicksToOneSubscriber)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// MESSAGE frames per second from the sandbox's broker, through the STOMP socket wrapper,
// to a subscribed handler. The sandbox runs on a thread of its own; the wrapper and its
// handler run on the main thread, as in the app.

#include "bench/support/SandboxMarketBench.h"
#include "foundation/socket/OVRINWebSocketzqv.h"

#include <memory>

namespace {

struct Bench : benchsupport::SandboxMarketBench {
    std::unique_ptr<OVRINWebSocketzqv> socket;

    Bench() {
        bool subscribed = false;
        socket = std::make_unique<OVRINWebSocketzqv>(
            QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(port()), std::nullopt,
            [this, &subscribed](OVRINWebSocketzqv* s, const auto&, const QString&, const QString& error) {
                if (!error.isNull() || !s->connected())
                    return;
                s->subscribeTo(QStringLiteral("/topic/latest_quotation/*"),
                               [this](OVRINWebSocketzqv*, const QMap<QString, QString>&, const QString& body) {
                                   ++messages;
                                   bytes += body.size();
                                   arrived();
                               });
                subscribed = true;
            });
        waitUntil([&] { return subscribed; });
        // The SUBSCRIBE frame is on its way; give the broker a moment to take it.
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
    }
    ~Bench() override { socket.reset(); }
};

Bench* g_bench = nullptr;

void BM_TicksThroughTheSocketWrapper(benchmark::State& state) { g_bench->measure(state); }
BENCHMARK(BM_TicksThroughTheSocketWrapper)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return benchsupport::runWithBench(argc, argv, g_bench); }

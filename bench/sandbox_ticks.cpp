// MESSAGE frames per second from the sandbox's broker to one subscriber over loopback.
// The sandbox runs on a thread of its own; the subscriber is a bare QWebSocket on the main
// thread that decodes every frame with the shared STOMP parser.

#include "bench/support/SandboxMarketBench.h"
#include "platform/network/StompParser.h"

#include <QNetworkProxy>
#include <QWebSocket>

using platform::StompFrame;
using platform::StompFrameView;

namespace {

struct Bench : benchsupport::SandboxMarketBench {
    QWebSocket socket;
    platform::StompParser parser;
    int answers = 0; // CONNECTED and RECEIPT frames

    Bench() {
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
            arrived();
        });
        QObject::connect(&socket, &QWebSocket::connected, [this] { arrived(); });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/webSocket/market").arg(port())));
        waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState; });
        send(StompFrame("CONNECT", {{"accept-version", "1.2"}, {"host", "127.0.0.1"}, {"heart-beat", "0,0"}}));
        send(StompFrame("SUBSCRIBE", {{"id", "sub-0"}, {"destination", "/topic/latest_quotation/*"}, {"receipt", "r"}}));
        waitUntil([this] { return answers == 2; });
    }
    ~Bench() override { socket.close(); }

    void send(const StompFrame& frame) { socket.sendTextMessage(QString::fromUtf8(frame.encode())); }
};

Bench* g_bench = nullptr;

void BM_SandboxTicksToOneSubscriber(benchmark::State& state) { g_bench->measure(state); }
BENCHMARK(BM_SandboxTicksToOneSubscriber)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return benchsupport::runWithBench(argc, argv, g_bench); }

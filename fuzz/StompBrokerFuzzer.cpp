// Sends arbitrary bytes to the back end's STOMP broker as a client's WebSocket messages,
// over a real loopback connection: the input is cut at 0xFE bytes into messages, each
// sent as text or binary as its first byte says. The broker may answer or close, but never
// fail hard, and every connection it took ends when the client goes.
#include "sandbox/transport/stomp/StompBroker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, unsigned line = __builtin_LINE()) {
    if (condition)
        return;
    std::fprintf(stderr, "check failed at line %u\n", line);
    std::abort();
}

struct BrokerUnderTest {
    QWebSocketServer server{QStringLiteral("fuzz"), QWebSocketServer::NonSecureMode};
    sandbox::StompBroker broker{QStringLiteral("/ws")};

    BrokerUnderTest() {
        sandbox::StompLimits limits;
        limits.maxFrameBytes = 8 * 1024;
        limits.maxNameBytes = 128;
        limits.maxSubscriptions = 8;
        limits.connectTimeout = std::chrono::milliseconds(2000);
        limits.closeGrace = std::chrono::milliseconds(200);
        broker.setLimits(limits);
        broker.setHeartBeat({0, 0});
        broker.setServerDestinations({QStringLiteral("/topic/quote/**")});
        broker.setClientDestinations({QStringLiteral("/app/**"), QStringLiteral("/topic/**")});
        check(broker.addOwnedTopic(QStringLiteral("/topic/login_{userId}")));
        // The login header names the user; "refuse" as passcode is turned away.
        broker.setAccessControl(
            [](const platform::StompFrameView& connect) -> std::optional<QString> {
                if (connect.header("passcode") == "refuse")
                    return std::nullopt;
                return QString::fromUtf8(connect.header("login"));
            },
            [](const QString& principal, const QString& destination) {
                return !destination.contains(QLatin1String("private")) || !principal.isEmpty();
            });
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            while (QWebSocket* socket = server.nextPendingConnection())
                broker.accept(socket);
        });
        check(server.listen(QHostAddress::LocalHost, 0));
    }
};

BrokerUnderTest* target = nullptr;

// Turns the event loop until the condition holds or the time is up.
bool spin(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return done();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    new QCoreApplication(*argc, *argv);
    target = new BrokerUnderTest;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QWebSocket client;
    bool closed = false;
    QObject::connect(&client, &QWebSocket::disconnected, [&closed] { closed = true; });
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(target->server.serverPort())));
    check(spin([&] { return client.state() == QAbstractSocket::ConnectedState || closed; }, 5000));
    check(!closed);
    for (const QByteArray& message : input.split('\xfe')) {
        if (message.isEmpty())
            continue;
        if (message[0] & 1)
            client.sendBinaryMessage(message.mid(1));
        else
            client.sendTextMessage(QString::fromUtf8(message.mid(1)));
    }
    // A last frame the broker answers when it is still reading: the answer, or the close,
    // says it went through everything before.
    int answers = 0;
    QObject::connect(&client, &QWebSocket::textMessageReceived, [&answers](const QString& text) {
        if (text.contains(QLatin1String("receipt-id:fuzz-end")))
            ++answers;
    });
    QObject::connect(&client, &QWebSocket::binaryMessageReceived, [&answers](const QByteArray& bytes) {
        if (bytes.contains("receipt-id:fuzz-end"))
            ++answers;
    });
    client.sendTextMessage(QStringLiteral("\0\n\nDISCONNECT\nreceipt:fuzz-end\n\n").append(QChar(u'\0')));
    spin([&] { return answers > 0 || closed; }, 1000);
    client.abort();
    // Every connection ends once its client is gone.
    check(spin([] { return target->broker.sessionCount() == 0; }, 5000));
    return 0;
}

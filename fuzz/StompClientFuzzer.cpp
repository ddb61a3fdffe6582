// Reads arbitrary bytes as what the STOMP server sends the app over its WebSocket, cut
// into messages as the socket hands them over, and checks the client above its frame
// parser against what the frames say: the connection completes once, on CONNECTED or on an
// ERROR that refuses it; MESSAGE frames reach exactly the live subscription they name, in
// order and whole (a handler that unsubscribes itself hears nothing more); nothing is
// delivered after the client gave the connection up (a refusal or a malformed frame); the
// heart-beats it agrees to are its own or slower. The first byte chooses the size of the
// socket's messages and whether the client asks for heart-beats.
#include "fuzz/FuzzCheck.h"
#include "platform/core/Log.h"
#include "platform/network/StompClient.h"

#include <QCoreApplication>
#include <cstdint>

namespace platform {
// Hands the client what its WebSocket would: the socket opening, and each message received
// (the client names this struct its friend).
struct StompClientBenchAccess {
    static void opened(StompClient& client) { client.onOpened(); }
    static void receive(StompClient& client, const QByteArray& bytes) { client.onMessage(bytes); }
    // Whether the client has closed its socket, which then hands over nothing more.
    static bool closedSocket(const StompClient& client) {
        return client.m_state == StompClient::State::Disconnecting || client.m_state == StompClient::State::Closed;
    }
};
} // namespace platform

namespace {

using fuzz::check;
using platform::StompClient;
using platform::StompClientBenchAccess;
using platform::StompFrame;
using platform::StompFrameView;
using platform::StompParser;

void quietLog(const QString&) {}
void quietQt(QtMsgType, const QMessageLogContext&, const QString&) {}

struct Delivery {
    QByteArray subscription;
    StompFrame frame;
    bool operator==(const Delivery&) const = default;
};

// What the frames say the client does, frame by frame.
struct Expected {
    QList<Delivery> deliveries;
    int completions = 0;
    bool refused = false;
    int errorsAfterConnect = 0;
    bool connected = false;
};

// The parser is fed the socket's messages as the client feeds it (a fault may show only
// when the bytes after it come).
Expected expectedOf(QByteArrayView input, qsizetype step) {
    Expected out;
    StompParser parser;
    QList<StompFrame> frames;
    bool ok = true;
    for (qsizetype at = 0; at < input.size() && ok; at += step)
        ok = parser.feed(input.sliced(at, std::min(step, input.size() - at)), frames);
    bool closed = false;
    QList<QByteArray> live;
    for (const StompFrame& frame : std::as_const(frames)) {
        if (closed)
            break;
        if (frame.command == "MESSAGE") {
            const QByteArray id = frame.header("subscription");
            if (out.connected && frame.hasHeader("subscription") && live.contains(id)) {
                out.deliveries.append({id, frame});
                if (id == "sub-0" && frame.body == "bye")
                    live.removeAll(id);
            }
        } else if (frame.command == "CONNECTED") {
            if (!out.connected) {
                out.connected = true;
                ++out.completions;
                live = {"sub-0", "own"};
            }
        } else if (frame.command == "ERROR") {
            if (!out.connected) {
                ++out.completions;
                out.refused = true;
                closed = true;
            } else {
                ++out.errorsAfterConnect;
            }
        }
    }
    if (!ok && !closed)
        closed = true;
    out.connected = out.connected && !closed;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    platform::Log::setSink(&quietLog);
    qInstallMessageHandler(&quietQt);
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const qsizetype step = 1 + data[0] % 97;
    const bool heartBeat = data[0] & 0x80;
    const QByteArray input(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const Expected expected = expectedOf(input, step);

    StompClient client(QUrl(QStringLiteral("ws://127.0.0.1/stomp")), {}, heartBeat);
    QList<Delivery> delivered;
    int completions = 0;
    bool refused = false;
    int errors = 0;
    platform::StompSubscription first;
    QObject::connect(&client, &StompClient::errorReceived, [&](const StompFrame&) { ++errors; });
    client.connectWithHeaders({}, [&](const std::optional<StompFrame>& frame, const QString& error) {
        ++completions;
        check(frame.has_value());
        if (!error.isNull()) {
            check(frame->command == "ERROR" && !client.isConnected());
            refused = true;
            return;
        }
        check(frame->command == "CONNECTED" && client.isConnected());
        first = client.subscribeView(QStringLiteral("/topic/a"), {}, [&](const StompFrameView& message) {
            delivered.append({"sub-0", message.toFrame()});
            if (message.body == QByteArrayView("bye"))
                first.unsubscribe();
        });
        check(first.identifier() == QStringLiteral("sub-0"));
        const auto own = client.subscribe(QStringLiteral("/user/queue/b"), {{QStringLiteral("id"), QStringLiteral("own")}},
                                          [&](const StompFrame& message) { delivered.append({"own", message}); });
        check(own.identifier() == QStringLiteral("own"));
    });
    StompClientBenchAccess::opened(client);
    for (qsizetype at = 0; at < input.size() && !StompClientBenchAccess::closedSocket(client); at += step)
        StompClientBenchAccess::receive(client, input.mid(at, step));

    if (getenv("FUZZ_DEBUG"))
        fprintf(stderr, "completions %d/%d refused %d/%d delivered %d/%d errors %d/%d connected %d/%d\n", completions,
                expected.completions, refused, expected.refused, int(delivered.size()), int(expected.deliveries.size()),
                errors, expected.errorsAfterConnect, client.isConnected(), expected.connected);
    check(completions == expected.completions);
    check(refused == expected.refused);
    check(delivered == expected.deliveries);
    check(errors == expected.errorsAfterConnect);
    check(client.isConnected() == expected.connected);
    // Never faster than the client's own heart-beat (5 s out, 10 s in), or none at all.
    const int out = client.heartBeatSendInterval();
    const int in = client.heartBeatReceiveInterval();
    check(out == 0 || (heartBeat && out >= 5000));
    check(in == 0 || (heartBeat && in >= 10000));
    return 0;
}

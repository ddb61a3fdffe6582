// Ticks per second from a received MESSAGE frame through the STOMP client, the market
// socket, the tick model and the symbol updates of its listeners, on one core. The frames
// are handed to the client as the WebSocket hands over received messages (one frame per
// message); the socket is really connected to the sandbox, which is otherwise quiet.
//
//   BM_MarketTickPath/0    no listeners
//   BM_MarketTickPath/50   50 listeners: 49 rows that each follow one symbol (added for its
//                          ticks) and one list page that applies every tick to its 37 symbols
//   BM_TextHandlerTickPath/50  the same frames and listeners through a text subscriber of
//                          the socket wrapper: headers and body as text, the JSON parsed
//                          with QJsonDocument into a new tick, handed on by a multicast
//                          delegate to every listener, each row checking the code (the way
//                          ticks were read before they were read from the frame's bytes)

#include "bench/support/SandboxMarketBench.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/network/StompClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <vector>

namespace {

constexpr int kFrames = 4096;

// A quote row: follows one symbol.
class RowListener : public QObject, public OVRINQuotationWebSocketDelegate {
public:
    explicit RowListener(const QString& code) { m_symbol.symbolCode = code; }
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& tick) override {
        if (!tick.isFor(m_symbol.symbolCode))
            return;
        m_symbol.t = tick.t;
        m_symbol.syncAsk(tick.a, tick.b);
    }

private:
    OVRINSymbolModelzqv m_symbol;
};

// A quote list page: applies every tick to its symbols.
class PageListener : public QObject, public OVRINQuotationWebSocketDelegate {
public:
    PageListener() {
        for (const sandbox::MarketSymbol& s : sandbox::marketSymbols()) {
            auto symbol = std::make_shared<OVRINSymbolModelzqv>();
            symbol->symbolCode = s.code;
            m_symbols.append(symbol);
        }
    }
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& tick) override {
        if (OVRINQuotationUtilzqv::ovrin_syncLatestQuotation(&tick, m_symbols))
            ++same;
    }
    qint64 same = 0;

private:
    QList<OVRINSymbolModelPtr> m_symbols;
};

struct Bench : benchsupport::SandboxMarketBench {
    std::unique_ptr<OVRINQuotationSocketzqv> socket;
    std::vector<std::unique_ptr<QObject>> listeners;
    QList<QByteArray> frames;

    Bench() {
        platform::DeploymentConfig::set(QStringLiteral("market_socketUrl"),
                                        QStringLiteral("ws://127.0.0.1:%1").arg(port()));
        socket = std::make_unique<OVRINQuotationSocketzqv>();
        socket->connect();
        waitUntil([this] { return socket->priceStream().isSubscribed(); });
        const QString tickTopic = market_topics::allTicks(QString());
        frames = framesFor(socket->webSocket()->ovrin_subTaskWithTopic(tickTopic)->taskIdentifer.toUtf8());
    }
    ~Bench() override {
        listeners.clear();
        socket.reset();
    }

    static QList<QByteArray> framesFor(const QByteArray& subscription) {
        return benchsupport::tickFrames(subscription, kFrames);
    }

    // One list page and count - 1 rows, each added to the delegate list given with the code
    // of the symbol it follows (empty for the page, which follows every symbol).
    template <class AddListener>
    void setListeners(int count, AddListener add) {
        listeners.clear();
        if (count <= 0)
            return;
        auto page = std::make_unique<PageListener>();
        add(page.get(), QString());
        listeners.push_back(std::move(page));
        const QList<sandbox::MarketSymbol>& symbols = sandbox::marketSymbols();
        for (int i = 1; i < count; ++i) {
            const QString& code = symbols.at(i % symbols.size()).code;
            auto row = std::make_unique<RowListener>(code);
            add(row.get(), code);
            listeners.push_back(std::move(row));
        }
    }
    // The socket's listeners, as the app adds them: a row for its symbol's ticks.
    void setListeners(int count) {
        setListeners(count, [this](auto* listener, const QString& code) { socket->addDelegate(listener, code); });
    }

    platform::StompClient& client() { return *socket->webSocket()->stompClient(); }
};

Bench* g_bench = nullptr;

void BM_MarketTickPath(benchmark::State& state) {
    g_bench->setListeners(int(state.range(0)));
    platform::StompClient& client = g_bench->client();
    const quint64 before = g_bench->socket->priceStream().received();
    qsizetype next = 0;
    for (auto _ : state) {
        platform::StompClientBenchAccess::receive(client, g_bench->frames.at(next));
        next = (next + 1) % g_bench->frames.size();
    }
    if (g_bench->socket->priceStream().received() - before != quint64(state.iterations()))
        state.SkipWithError("not every frame reached the market socket");
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    g_bench->setListeners(0);
}
BENCHMARK(BM_MarketTickPath)->Arg(0)->Arg(50);

// The path a text subscriber of the socket wrapper takes, for comparison.
void BM_TextHandlerTickPath(benchmark::State& state) {
    GCDMulticastDelegate<OVRINQuotationWebSocketDelegate> delegates;
    g_bench->setListeners(int(state.range(0)),
                          [&](auto* listener, const QString&) { delegates.addDelegate(listener); });
    OVRINWebSocketzqv& wrapper = *g_bench->socket->webSocket();
    qint64 parsed = 0;
    const QString id = wrapper.subscribeTo(
        QStringLiteral("/topic/text_ticks"), [&](OVRINWebSocketzqv*, const QMap<QString, QString>&, const QString& body) {
            OVRINLatestQuotationModelzqv tick;
            platform::readModel(tick, QJsonDocument::fromJson(body.toUtf8()).object());
            parsed += !tick.s.isEmpty();
            delegates.forwardInvocation(&OVRINQuotationWebSocketDelegate::ovrin_socket_onReceivedLatestQuotation, tick);
        });
    const QList<QByteArray> frames = Bench::framesFor(id.toUtf8());
    platform::StompClient& client = g_bench->client();
    qsizetype next = 0;
    for (auto _ : state) {
        platform::StompClientBenchAccess::receive(client, frames.at(next));
        next = (next + 1) % frames.size();
    }
    wrapper.unSubscribe(id);
    g_bench->setListeners(0);
    if (parsed != state.iterations())
        state.SkipWithError("not every frame was parsed");
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextHandlerTickPath)->Arg(50);

} // namespace

int main(int argc, char** argv) { return benchsupport::runWithBench(argc, argv, g_bench); }

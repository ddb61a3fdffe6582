/*
 * Turns the raw frames of a quote group's two topics into models and passes them to the sinks.
 * Subscribing registers one callback per topic, which forwards the frame body to receiveTick or
 * receiveRate; both end in one template that counts, parses and delivers. The two kinds share the
 * reader, the counters and the delivering flag.
 */
#include "market/core/socket/MarketPriceStream.h"

#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "platform/core/Log.h"

#include <optional>

namespace {

const QString kCategory = QStringLiteral("market");

} // namespace

MarketPriceStream::MarketPriceStream(TickSink tickSink, RateSink rateSink)
    : m_tickSink(std::move(tickSink)), m_rateSink(std::move(rateSink)) {}

bool MarketPriceStream::subscribe(OVRINWebSocketzqv& socket, const QString& group) {
    m_group = group;
    m_tickId = socket.subscribeFramesTo(market_topics::allTicks(group), {},
                                        [this](OVRINWebSocketzqv*, const platform::StompFrameView& frame) {
                                            receiveTick(frame.body);
                                        });
    // Without a tick subscription the rates are not tried, and isSubscribed() looks at the tick
    // identifier alone.
    if (m_tickId.isEmpty())
        return false;
    m_rateId = socket.subscribeFramesTo(market_topics::allRates(group), {},
                                        [this](OVRINWebSocketzqv*, const platform::StompFrameView& frame) {
                                            receiveRate(frame.body);
                                        });
    return true;
}

void MarketPriceStream::unsubscribe(OVRINWebSocketzqv& socket) {
    socket.unSubscribe(std::exchange(m_tickId, QString()));
    socket.unSubscribe(std::exchange(m_rateId, QString()));
}

void MarketPriceStream::forget() {
    m_tickId.clear();
    m_rateId.clear();
}

// A listener may, through a nested event loop, let the next message in while this one is
// delivered: that one is read into a model of its own, so the one being delivered stays.
template <class Model>
void MarketPriceStream::receive(QByteArrayView body, Model& reused,
                                bool (MarketMessageReader::*read)(QByteArrayView, Model&),
                                const std::function<void(const Model&)>& sink) {
    // Counted before parsing, so dropped bodies are included: ten bodies, one of them bad, give 10
    // received and 1 dropped.
    ++m_received;
    std::optional<Model> nested;
    // The flag covers both kinds: a rate arriving inside a tick's delivery also gets its own
    // model.
    Model& model = m_delivering ? nested.emplace() : reused;
    if (!(m_reader.*read)(body, model)) {
        ++m_dropped;
        platform::Log::debug(kCategory, QStringLiteral("market message body is not a JSON object; dropped"));
        return;
    }
    // Only the outermost delivery finds false here and lowers the flag afterwards; a nested one
    // leaves it raised for the delivery still running.
    const bool outer = !std::exchange(m_delivering, true);
    const std::weak_ptr<const bool> alive = m_alive;
    sink(model);
    if (outer && !alive.expired())
        m_delivering = false;
}

void MarketPriceStream::receiveTick(QByteArrayView body) {
    receive(body, m_tick, &MarketMessageReader::readTick, m_tickSink);
}

void MarketPriceStream::receiveRate(QByteArrayView body) {
    receive(body, m_rate, &MarketMessageReader::readRate, m_rateSink);
}

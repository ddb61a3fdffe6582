#include "market/socket/MarketPriceStream.h"

#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/socket/MarketTopics.h"
#include "platform/core/Log.h"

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
void MarketPriceStream::receiveTick(QByteArrayView body) {
    ++m_received;
    OVRINLatestQuotationModelzqv nested;
    OVRINLatestQuotationModelzqv& tick = m_delivering ? nested : m_tick;
    if (!m_reader.readTick(body, tick)) {
        ++m_dropped;
        platform::Log::debug(kCategory, QStringLiteral("tick body is not a JSON object; dropped"));
        return;
    }
    const bool outer = !std::exchange(m_delivering, true);
    const std::weak_ptr<const bool> alive = m_alive;
    m_tickSink(tick);
    if (outer && !alive.expired())
        m_delivering = false;
}

void MarketPriceStream::receiveRate(QByteArrayView body) {
    ++m_received;
    OVRINLatestRateModelzqv nested;
    OVRINLatestRateModelzqv& rate = m_delivering ? nested : m_rate;
    if (!m_reader.readRate(body, rate)) {
        ++m_dropped;
        platform::Log::debug(kCategory, QStringLiteral("rate body is not a JSON object; dropped"));
        return;
    }
    const bool outer = !std::exchange(m_delivering, true);
    const std::weak_ptr<const bool> alive = m_alive;
    m_rateSink(rate);
    if (outer && !alive.expired())
        m_delivering = false;
}

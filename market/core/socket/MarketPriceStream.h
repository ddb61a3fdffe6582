#pragma once

#include "market/core/socket/MarketMessageReader.h"

#include <QString>
#include <functional>
#include <memory>

class OVRINWebSocketzqv;

// Every tick and every exchange rate of one quote group on a market socket, read from the
// received bytes into models that are reused from message to message and handed to the
// sinks synchronously. Shared by the app-wide market socket and the demo account's own.
class MarketPriceStream {
public:
    using TickSink = std::function<void(const OVRINLatestQuotationModelzqv& tick)>;
    using RateSink = std::function<void(const OVRINLatestRateModelzqv& rate)>;

    MarketPriceStream(TickSink tickSink, RateSink rateSink);

    // Subscribes the group's tick and rate topics; false when the socket is not connected
    // (the socket then reconnects, and its owner subscribes again once connected).
    bool subscribe(OVRINWebSocketzqv& socket, const QString& group);
    // Releases both topics on the socket.
    void unsubscribe(OVRINWebSocketzqv& socket);
    // The socket dropped its subscriptions (a lost connection): forget their identifiers.
    void forget();
    bool isSubscribed() const { return !m_tickId.isEmpty(); }
    QString group() const { return m_group; }

    // Messages read and messages dropped because their body was not a JSON object.
    quint64 received() const { return m_received; }
    quint64 dropped() const { return m_dropped; }

    // One message body of each kind, as the socket hands it over.
    void receiveTick(QByteArrayView body);
    void receiveRate(QByteArrayView body);

private:
    template <class Model>
    void receive(QByteArrayView body, Model& reused, bool (MarketMessageReader::*read)(QByteArrayView, Model&),
                 const std::function<void(const Model&)>& sink);

    TickSink m_tickSink;
    RateSink m_rateSink;
    MarketMessageReader m_reader;
    OVRINLatestQuotationModelzqv m_tick;
    OVRINLatestRateModelzqv m_rate;
    bool m_delivering = false;
    // Expires with the stream: a sink may destroy the stream's owner.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    QString m_group;
    QString m_tickId;
    QString m_rateId;
    quint64 m_received = 0;
    quint64 m_dropped = 0;
};

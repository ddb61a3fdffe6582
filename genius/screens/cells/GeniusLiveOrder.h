#pragma once

// Keeps one published order's current price and floating profit live for the view that
// shows it: a listener of the market socket from its making to its end, which hands the
// order the ticks of its symbol and the exchange rates of its profit currency and then
// tells the view. A foreign tick costs one text comparison. A fully closed order is left
// alone unless the view asks to follow it too (the detail header keeps its current price
// moving). Main thread.

#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"

#include <QObject>
#include <functional>

class GeniusLiveOrder : public QObject, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    enum class Closed { Ignore, Follow };
    enum class Change { Price, Rate };

    // Listens from now on; `changed` runs after the order took a tick or a rate of its own.
    GeniusLiveOrder(Closed closed, std::function<void(Change change)> changed, QObject* parent = nullptr);
    ~GeniusLiveOrder() override;

    const OVRINGeniusFollowListModelPtr& order() const { return m_order; }
    void setOrder(OVRINGeniusFollowListModelPtr order) { m_order = std::move(order); }

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) override;

private:
    bool follows() const { return m_order && (m_closed == Closed::Follow || !m_order->alreadyCloseAll); }

    Closed m_closed;
    std::function<void(Change)> m_changed;
    OVRINGeniusFollowListModelPtr m_order;
};

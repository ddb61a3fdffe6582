#include "genius/screens/cells/GeniusLiveOrder.h"

#include "market/core/socket/OVRINQuotationSocketzqv.h"

GeniusLiveOrder::GeniusLiveOrder(Closed closed, std::function<void(Change change)> changed, QObject* parent)
    : QObject(parent), m_closed(closed), m_changed(std::move(changed)) {
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
}

GeniusLiveOrder::~GeniusLiveOrder() { OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this); }

void GeniusLiveOrder::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    if (!follows() || !quotation.isFor(m_order->symbol))
        return;
    m_order->syncAsk(quotation.a, quotation.b);
    if (m_changed)
        m_changed(Change::Price);
}

void GeniusLiveOrder::ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) {
    if (!follows() || rate.c != m_order->profitCurrency)
        return;
    m_order->ovrin_syncProfitRateWithAskRate(rate.a, rate.b);
    if (m_changed)
        m_changed(Change::Rate);
}

#pragma once

#include "market/core/model/OVRINLatestQuotationModelzqv.h"
#include "market/core/model/OVRINLatestRateModelzqv.h"

#include <QString>

// A listener of the market socket. Listeners are QObjects that also implement this
// interface; each implements what it needs. Every rate of the subscribed group goes to
// every listener, and every tick to every listener added for all symbols and to those added
// for its symbol, synchronously on the main thread, in the order they were added; a
// listener of every tick filters by symbol itself, as every listener does by currency. The
// models are the socket's own and valid during the call: copy what is kept.
class OVRINQuotationWebSocketDelegate {
public:
    virtual ~OVRINQuotationWebSocketDelegate() = default;

    // Never sent by the market socket; kept for listeners written against it.
    virtual void ovrin_socket_onDeviceNetOrAcvivityStatusChanged() {}
    // After each change of the connection: connected or not, and the error (null when
    // none).
    virtual void ovrin_socket_onQuotationSocketConnectChanged(bool connected, const QString& error) {
        Q_UNUSED(connected);
        Q_UNUSED(error);
    }
    virtual void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
        Q_UNUSED(quotation);
    }
    virtual void ovrin_socket_onReceivedLatestRate(const OVRINLatestRateModelzqv& rate) { Q_UNUSED(rate); }
};

#include "foundation/network/OVRINIdempotencyKeyzqv.h"

#include <QUuid>

QString OVRINIdempotencyKeyzqv::makeKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString OVRINIdempotencyKeyzqv::take(const QString& request) {
    if (m_key.isEmpty() || m_request != request)
        m_key = makeKey();
    m_request = request;
    m_waiting = true;
    return m_key;
}

void OVRINIdempotencyKeyzqv::answered(const OVRINResponseResultzqv& result) {
    m_waiting = false;
    // Only a request that may have been booked without its envelope coming back (no
    // connection, a gateway's error page, a garbled reply) keeps its key: after the
    // server's answer the next confirmation is a request of its own.
    if (result.failure == NetFailure::None)
        m_key.clear();
}

#include "foundation/network/OVRINIdempotencyKeyzqv.h"

#include <QUuid>

QString OVRINIdempotencyKeyzqv::makeKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString OVRINIdempotencyKeyzqv::take(const QString& intent) {
    m_intent = intent;
    m_waiting = true;
    QString& key = m_kept[intent];
    if (key.isEmpty())
        key = makeKey();
    return key;
}

void OVRINIdempotencyKeyzqv::answered(const OVRINResponseResultzqv& result) {
    m_waiting = false;
    if (result.isSettled())
        m_kept.remove(m_intent);
}

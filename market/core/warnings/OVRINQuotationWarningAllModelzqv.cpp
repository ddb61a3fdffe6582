/*
 * Maps the group's JSON alerts to shared records when first asked and keeps them; the symbol code
 * and the symbol model are then derived from that list. The list and the code are cached apart, so
 * whichever list is in place when the code is first read decides it.
 */
#include "market/core/warnings/OVRINQuotationWarningAllModelzqv.h"

const QList<OVRINQuotationWarningModelPtr>& OVRINQuotationWarningAllModelzqv::u_marketAlarmList() {
    if (!m_alarms) {
        QList<OVRINQuotationWarningModelPtr> alarms;
        for (const QJsonValue& value : std::as_const(marketAlarmList)) {
            auto alarm = std::make_shared<OVRINQuotationWarningModelzqv>();
            platform::readJsonValue(*alarm, value);
            alarms.append(alarm);
        }
        // Stored after the loop even when empty, so a group without alerts is mapped just once.
        // Later changes to marketAlarmList are not seen.
        m_alarms = alarms;
    }
    return *m_alarms;
}

void OVRINQuotationWarningAllModelzqv::setU_marketAlarmList(const QList<OVRINQuotationWarningModelPtr>& list) {
    // A list set before the first read takes the place of the mapping altogether. References
    // handed out by u_marketAlarmList earlier show the new content.
    m_alarms = list;
}

QString OVRINQuotationWarningAllModelzqv::u_symbolCode() {
    if (!m_symbolCode) {
        const QList<OVRINQuotationWarningModelPtr>& alarms = u_marketAlarmList();
        m_symbolCode = alarms.isEmpty() || !alarms.first() ? QStringLiteral("") : alarms.first()->symbolCode;
    }
    return *m_symbolCode;
}

OVRINSymbolModelPtr OVRINQuotationWarningAllModelzqv::toSymbolModel() {
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->ask = askPrice;
    symbol->bid = bidPrice;
    symbol->symbolCode = u_symbolCode();
    symbol->tickSize = tickSize;
    return symbol;
}

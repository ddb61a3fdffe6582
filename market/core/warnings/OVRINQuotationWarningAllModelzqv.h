#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

// One symbol's group of the all-alerts list, as "/market/alarm/allAlarm" answers it: the
// symbol's latest prices, its tick size and its alerts. The group names no symbol of its
// own: it is that of its first alert.
struct OVRINQuotationWarningAllModelzqv : OVRINBaseModelzqv {
    QString askPrice;
    QString bidPrice;
    QString tickSize;
    QJsonArray marketAlarmList;
    // Chosen for the batch deletion of the all-alerts screen.
    bool u_selectFlag = false;

    OVRIN_MODEL(OVRINQuotationWarningAllModelzqv, OVRIN_FIELD(askPrice), OVRIN_FIELD(bidPrice), OVRIN_FIELD(tickSize),
                OVRIN_FIELD(marketAlarmList))

    // The alerts as records, mapped in order on the first read and kept; replaced by the
    // screen after deletions.
    const QList<OVRINQuotationWarningModelPtr>& u_marketAlarmList();
    void setU_marketAlarmList(const QList<OVRINQuotationWarningModelPtr>& list);
    // The first alert's symbol, fixed on the first read (empty without alerts), also when
    // the list is replaced later.
    QString u_symbolCode();
    // A new symbol with the group's code, prices and tick size and nothing else (no price
    // digits): each call a new object.
    OVRINSymbolModelPtr toSymbolModel();

private:
    std::optional<QList<OVRINQuotationWarningModelPtr>> m_alarms;
    std::optional<QString> m_symbolCode;
};

using OVRINQuotationWarningAllModelPtr = std::shared_ptr<OVRINQuotationWarningAllModelzqv>;

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/warnings/OVRINQuotationWarningManagerzqv.h"

#include <QString>
#include <memory>

// One price alert the user keeps on the server: tell me when the bid (or the ask) of the
// symbol is at or above (or at or below) the price, once, once a day or every time, while
// switched on. The kinds stay as their server keys; the enumerations are read from them
// on every call. The price is the text the user gave, sent back exactly.
//
// Screens share one alert object: the form of the change screen writes into the object
// its opener handed in.
struct OVRINQuotationWarningModelzqv : OVRINBaseModelzqv {
    QString id;
    QString symbolCode;
    QString alarmType;
    QString compareOperator;
    QString direction;
    QString price;
    bool switchFlag = false;

    OVRIN_MODEL(OVRINQuotationWarningModelzqv, OVRIN_FIELD(id), OVRIN_FIELD(symbolCode), OVRIN_FIELD(alarmType),
                OVRIN_FIELD(compareOperator), OVRIN_FIELD(direction), OVRIN_FIELD(price), OVRIN_FIELD(switchFlag))

    WarningRemindType u_alarmType() const;
    WarningCompareType u_compareOperator() const;
    WarningDirectionType u_direction() const;
    // "Bid rises to" (the text of the side and direction), a space, the price.
    QString u_description() const;
    // "Once", "Once a day" or "Every time".
    QString u_remindDescription() const;

    // A new alert of the first value of each kind: once, the bid, at or above; no
    // identifier, symbol or price, switched off. The form starts from it.
    static std::shared_ptr<OVRINQuotationWarningModelzqv> ovrin_newWarningDefaultModel();
};

using OVRINQuotationWarningModelPtr = std::shared_ptr<OVRINQuotationWarningModelzqv>;

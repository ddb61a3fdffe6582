#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <optional>

// A price-alert message of the message centre, read from the message's JSON content.
struct OVRINQuotationWarningMessageModelzqv : OVRINBaseModelzqv {
    QString symbolCode;
    QString askPrice;
    QString bidPrice;
    QString triggerPrice;

    OVRIN_MODEL(OVRINQuotationWarningMessageModelzqv, OVRIN_FIELD(symbolCode), OVRIN_FIELD(askPrice),
                OVRIN_FIELD(bidPrice), OVRIN_FIELD(triggerPrice))

    // None for text that is not a JSON object.
    static std::optional<OVRINQuotationWarningMessageModelzqv> fromJsonText(const QString& text);
};

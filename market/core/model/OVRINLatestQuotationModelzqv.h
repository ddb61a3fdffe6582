#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One tick as the market socket sends it, body {"s":"EURUSD","t":1700000000000,"a":"1.08532","b":"1.08520"}:
// the symbol code, the time in milliseconds since 1970, the ask and the bid as decimal texts.
struct OVRINLatestQuotationModelzqv : OVRINBaseModelzqv {
    QString s;
    double t = 0;
    QString a;
    QString b;

    OVRIN_MODEL(OVRINLatestQuotationModelzqv, OVRIN_FIELD(s), OVRIN_FIELD(t), OVRIN_FIELD(a), OVRIN_FIELD(b))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One exchange rate as the market socket sends it, body {"c":"EUR","a":"1.08532","b":"1.08520"}:
// the currency code and its ask and bid rates to the account currency, as decimal texts.
struct OVRINLatestRateModelzqv : OVRINBaseModelzqv {
    QString c;
    QString a;
    QString b;

    OVRIN_MODEL(OVRINLatestRateModelzqv, OVRIN_FIELD(c), OVRIN_FIELD(a), OVRIN_FIELD(b))
};

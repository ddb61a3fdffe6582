#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One card issuer of "/pay/card/issuerList": `name` is what is sent ("cardIssuer") and
// kept as a card's issuer, `value` what is shown.
struct OVRINCardIssureModelzqv : OVRINBaseModelzqv {
    QString name;
    QString value;

    OVRIN_MODEL(OVRINCardIssureModelzqv, OVRIN_FIELD(name), OVRIN_FIELD(value))
};

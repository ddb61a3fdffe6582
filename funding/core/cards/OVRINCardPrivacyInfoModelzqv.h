#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The private part of a bank card: holder names, expiry (month 1 to 12 and a four-digit
// year, as decimal text) and the security code. Held in memory for one form or one
// payment only; never stored on the device or logged.
struct OVRINCardPrivacyInfoModelzqv : OVRINBaseModelzqv {
    QString cvv2;
    QString expiryMonth;
    QString expiryYear;
    QString firstName;
    QString lastName;

    OVRIN_MODEL(OVRINCardPrivacyInfoModelzqv, OVRIN_FIELD(cvv2), OVRIN_FIELD(expiryMonth), OVRIN_FIELD(expiryYear),
                OVRIN_FIELD(firstName), OVRIN_FIELD(lastName))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The exchange rate of a deposit channel ("/pay/exchange/rate/list"): `rate` units of
// `currency` for one US dollar; amounts in that currency have `digits` decimals.
struct OVRINChannelRateModelzqv : OVRINBaseModelzqv {
    QString currency;
    qint64 digits = 0;
    QString rate;

    OVRIN_MODEL(OVRINChannelRateModelzqv, OVRIN_FIELD(currency), OVRIN_FIELD(digits), OVRIN_FIELD(rate))
};

using OVRINChannelRateModelPtr = std::shared_ptr<OVRINChannelRateModelzqv>;

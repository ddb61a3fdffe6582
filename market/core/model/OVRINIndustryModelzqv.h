#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One stock industry of the stock list's filter: the code sent as the filter (the empty
// code stands for all industries) and the name shown.
struct OVRINIndustryModelzqv : OVRINBaseModelzqv {
    QString industryCode;
    QString industryName;

    OVRIN_MODEL(OVRINIndustryModelzqv, OVRIN_FIELD(industryCode), OVRIN_FIELD(industryName))
};

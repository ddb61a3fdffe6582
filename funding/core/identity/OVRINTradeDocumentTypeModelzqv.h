#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// One kind of identity document the server accepts: `name` is shown, `type` is sent back.
struct OVRINTradeDocumentTypeModelzqv : OVRINBaseModelzqv {
    QString name;
    QString type;

    OVRIN_MODEL(OVRINTradeDocumentTypeModelzqv, OVRIN_FIELD(name), OVRIN_FIELD(type))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A badge the server attaches to a position, a closed deal or a coupon, with the texts of
// its explanation sheet. "LOSS_PROTECTION" is the type the app reacts to.
struct OVRINTradeMarkModel : OVRINBaseModelzqv {
    QString markType;
    QString markTitle;
    QString markContent;

    OVRIN_MODEL(OVRINTradeMarkModel, OVRIN_FIELD(markType), OVRIN_FIELD(markTitle), OVRIN_FIELD(markContent))
};

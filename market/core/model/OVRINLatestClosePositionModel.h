#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A trade result pushed on the signed-in user's own topic: whom it is for, its kind
// ("SUCCESS", "FAIL", "SL", "TP", "MARGIN_CALL", "STOP_OUT"; "ACCOUNT" is no result but
// the word that the user's accounts changed on the server), the toast's title and text
// as sent, and the link opened when the toast is tapped.
struct OVRINLatestClosePositionModel : OVRINBaseModelzqv {
    QString userId;
    QString type;
    QString title;
    QString content;
    QString link;

    OVRIN_MODEL(OVRINLatestClosePositionModel, OVRIN_FIELD(userId), OVRIN_FIELD(type), OVRIN_FIELD(title),
                OVRIN_FIELD(content), OVRIN_FIELD(link))
};

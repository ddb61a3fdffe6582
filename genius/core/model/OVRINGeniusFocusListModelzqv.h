#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>

// A genius the signed-in user watches, as the watch list sends it. Every item of that list
// starts as watched, whatever its JSON says; the row changes `followFlag` when the user
// stops or starts watching again.
struct OVRINGeniusFocusListModelzqv : OVRINBaseModelzqv {
    QString masterId;       // the genius's user id
    bool master = false;    // holds genius status now
    QString nickname;
    QString profilePhoto;
    QString profitPercent;  // the week's rate in percent, without "%"
    bool followFlag = false;

    OVRIN_MODEL(OVRINGeniusFocusListModelzqv, OVRIN_FIELD(masterId), OVRIN_FIELD(master), OVRIN_FIELD(nickname),
                OVRIN_FIELD(profilePhoto), OVRIN_FIELD(profitPercent), OVRIN_FIELD(followFlag))

    void didReadJson(const QJsonObject&) { followFlag = true; }
};

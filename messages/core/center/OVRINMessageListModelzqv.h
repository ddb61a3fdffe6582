#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>

// One message or announcement of the message centre's lists.
struct OVRINMessageListModelzqv : OVRINBaseModelzqv {
    QString content; // for price-alert messages the JSON text of the fired alert
    QString link;    // router URL or web address; empty: the message opens nothing
    QString title;
    double time = 0; // ms since 1970
    qint64 idField = 0;

    OVRIN_MODEL(OVRINMessageListModelzqv, OVRIN_FIELD(content), OVRIN_FIELD(link), OVRIN_FIELD(title), OVRIN_FIELD(time),
                OVRIN_FIELD(idField))

    // The identifier comes as "id", else as "idField"; "id" wins when both are present.
    bool modelCustomTransformFromDictionary(const QJsonObject& object);
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonObject>
#include <QString>

// One customer-service channel offered by the server. `u_type` follows from `contactType`.
struct OVRINServiceModelzqv : OVRINBaseModelzqv {
    QString contactType;
    QString contactTypeName;
    QString icon;
    QString info;
    QString appLink;
    QString webLink;
    QString rewardMoney;
    qint64 u_type = 0;

    OVRIN_MODEL(OVRINServiceModelzqv, OVRIN_FIELD(contactType), OVRIN_FIELD(contactTypeName),
                OVRIN_FIELD(icon), OVRIN_FIELD(info), OVRIN_FIELD(appLink), OVRIN_FIELD(webLink),
                OVRIN_FIELD(rewardMoney), OVRIN_FIELD(u_type))

    // "UDESK" 0, "PHONE" 1 ... "AGENT" 10; any other text 0.
    static qint64 typeForContactType(const QString& contactType);
    void didReadJson(const QJsonObject&) { u_type = typeForContactType(contactType); }
};

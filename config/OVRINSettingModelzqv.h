#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// The built-in settings: product code, store identifier, input limits and the three base
// URLs (the front and socket domains end without "/", the web domain with one).
struct OVRINSettingModelzqv : OVRINBaseModelzqv {
    QString appType;
    QString appstoreID;
    qint64 minPwdLength = 0;
    qint64 maxPwdLength = 0;
    qint64 phoneLength = 0;
    QString frontDomain;
    QString market_socketUrl;
    QString webDomain;

    OVRIN_MODEL(OVRINSettingModelzqv, OVRIN_FIELD(appType), OVRIN_FIELD(appstoreID),
                OVRIN_FIELD(minPwdLength), OVRIN_FIELD(maxPwdLength), OVRIN_FIELD(phoneLength),
                OVRIN_FIELD(frontDomain), OVRIN_FIELD(market_socketUrl), OVRIN_FIELD(webDomain))
};

#pragma once

#include "funding/core/cards/OVRINCardPrivacyInfoModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <memory>

// A bank card: saved on the server (`idField` not 0; its number as the server shows it,
// masked) or typed in for one payment (`idField` 0, built here, never read from JSON).
// The identifier comes from "idField", else "id".
struct OVRINCardModelzqv : OVRINBaseModelzqv {
    QString cardNo;
    QString createTime;
    qint64 idField = 0;
    QString issuingAuthority;
    OVRINCardPrivacyInfoModelzqv privacyInfo;
    QString remark;
    qint64 userId = 0;

    OVRIN_MODEL(OVRINCardModelzqv, OVRIN_FIELD(cardNo), OVRIN_FIELD(createTime), OVRIN_FIELD(idField),
                OVRIN_FIELD(issuingAuthority), OVRIN_FIELD(privacyInfo), OVRIN_FIELD(remark), OVRIN_FIELD(userId))

    // "idField" wins; "id" stands in when it is absent.
    void didReadJson(const QJsonObject& object);
};

using OVRINCardModelPtr = std::shared_ptr<OVRINCardModelzqv>;

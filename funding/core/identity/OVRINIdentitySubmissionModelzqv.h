#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <QStringList>

// What the user last sent for the identity check, as "/user/info/identity/submission"
// answers it (the user's own only): the form shows it again after a rejection. `photos`
// are the addresses of the uploaded pictures in the order sent: front, back, then the
// proof of address and the selfie where the region asked for them.
struct OVRINIdentitySubmissionModelzqv : OVRINBaseModelzqv {
    QString name;
    QString birthday; // "yyyy-MM-dd"
    QString documentType;
    QString documentNo;
    QString region;
    QStringList photos;

    OVRIN_MODEL(OVRINIdentitySubmissionModelzqv, OVRIN_FIELD(name), OVRIN_FIELD(birthday), OVRIN_FIELD(documentType),
                OVRIN_FIELD(documentNo), OVRIN_FIELD(region), OVRIN_FIELD(photos))
};

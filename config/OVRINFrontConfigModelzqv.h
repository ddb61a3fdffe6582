#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <QVariant>
#include <functional>

// One server value: the app's number for it, its server key and the value last received
// (text, number, flag, list or map; invalid until received).
struct OVRINFrontConfigModelzqv : OVRINBaseModelzqv {
    OVRINFrontConfigModelzqv() = default;
    explicit OVRINFrontConfigModelzqv(qint64 type);

    qint64 type = 0;
    QString keyString;
    QVariant result;

    OVRIN_MODEL(OVRINFrontConfigModelzqv, OVRIN_FIELD(type), OVRIN_FIELD(keyString), OVRIN_FIELD(result))

    void setupKeyString();
    // Asks the shared manager to fetch this one value; the block runs when both calls have answered.
    void request(std::function<void()> block) const;

    static QString keyForType(qint64 type);
};

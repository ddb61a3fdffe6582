#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

// A symbol's trading day: open, high, low and the previous day's close as decimal texts;
// the day's buyer and seller shares in percent (numbers without "%"); turnover and volume
// as received.
struct OVRINSymbolDetailModelzqv : OVRINBaseModelzqv {
    QString o;
    QString h;
    QString l;
    QString c;
    QString buy;
    QString sell;
    QString amount;
    QString volume;

    OVRIN_MODEL(OVRINSymbolDetailModelzqv, OVRIN_FIELD(o), OVRIN_FIELD(h), OVRIN_FIELD(l), OVRIN_FIELD(c),
                OVRIN_FIELD(buy), OVRIN_FIELD(sell), OVRIN_FIELD(amount), OVRIN_FIELD(volume))

    QString u_amount() const { return ovrin_handle(amount); }
    QString u_volume() const { return ovrin_handle(volume); }
    // The symbol trades in shares: the day has a volume.
    bool u_share() const { return !volume.isNull(); }

    // A large count in short form: the text itself below 1000, then "12.35K", "1.20M",
    // "3.00B"; empty for a missing or empty value.
    static QString ovrin_handle(const QString& value);
};

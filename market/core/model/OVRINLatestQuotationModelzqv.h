#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <cstring>

// One tick as the market socket sends it, body {"s":"EURUSD","t":1700000000000,"a":"1.08532","b":"1.08520"}:
// the symbol code, the time in milliseconds since 1970, the ask and the bid as decimal texts.
struct OVRINLatestQuotationModelzqv : OVRINBaseModelzqv {
    QString s;
    double t = 0;
    QString a;
    QString b;

    OVRIN_MODEL(OVRINLatestQuotationModelzqv, OVRIN_FIELD(s), OVRIN_FIELD(t), OVRIN_FIELD(a), OVRIN_FIELD(b))

    // Whether the tick is for the symbol of this code (the same text as `s`). Every
    // listener asks it of every tick: the length and the first and last letters turn away
    // most other codes before the texts are compared whole.
    bool isFor(const QString& code) const {
        const qsizetype size = s.size();
        if (size != code.size())
            return false;
        if (size == 0)
            return true;
        const QChar* x = s.constData();
        const QChar* y = code.constData();
        return x[0] == y[0] && x[size - 1] == y[size - 1] &&
               (x == y || std::memcmp(x, y, size_t(size) * sizeof(QChar)) == 0);
    }
};

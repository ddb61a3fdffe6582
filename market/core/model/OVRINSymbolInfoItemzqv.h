#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>
#include <QStringList>

// One row of a symbol's summary: its title, its value lines, a help text and a footer.
struct OVRINSymbolInfoItemzqv : OVRINBaseModelzqv {
    QString key;
    QStringList value;
    QString help;
    QString footer;

    OVRIN_MODEL(OVRINSymbolInfoItemzqv, OVRIN_FIELD(key), OVRIN_FIELD(value), OVRIN_FIELD(help), OVRIN_FIELD(footer))
};

#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QList>
#include <QString>

// One market category with its symbols, as "/symbol/category/list" answers it. The stock
// category's code is "SHARE". `selectFlag` is free for a screen that shows the category
// as chosen; it is not part of the answer.
struct OVRINCategorySymbolModelzqv : OVRINBaseModelzqv {
    QString categoryCode;
    QString categoryName;
    QList<OVRINSymbolModelPtr> symbolList;
    bool selectFlag = false;

    OVRIN_MODEL(OVRINCategorySymbolModelzqv, OVRIN_FIELD(categoryCode), OVRIN_FIELD(categoryName),
                OVRIN_FIELD(symbolList))
};

#pragma once

#include "foundation/util/OrderSide.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QList>
#include <QtGlobal>

// What every quote row style offers the list page that shows it. A page refreshes a row
// by handing it its symbol (or, in grid style, its group of up to three symbols) again;
// the row then redraws everything that depends on the symbol. Asked through the type
// system: a row that does not take the one form ignores it.
class QuoteRow {
public:
    virtual ~QuoteRow() = default;

    // The default, change and trends rows show one symbol; none leaves the row as it is.
    virtual void setSymbolModel(const OVRINSymbolModelPtr& model) { Q_UNUSED(model); }
    // The grid row shows the symbols of one grid line, in list order.
    virtual void setSymbolArray(const QList<OVRINSymbolModelPtr>& models) { Q_UNUSED(models); }
};

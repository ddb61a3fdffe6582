#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridViewzqv.h"
#include "market/screens/quotes/rows/QuoteRow.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QList>

// The row of the grid list style: three tiles side by side showing the symbols of one
// grid line in list order; tiles without a symbol are hidden. Taps go to the tiles, so
// the list pages ignore a tap on the row itself.
class OVRINSymbolListStyleGridCellzqv : public OVRINBaseTableViewCellzqv, public QuoteRow {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return quote_row_metrics::kGridRowHeight; }
    // The width of a tile on this screen.
    static double tileWidth();

    void setSymbolArray(const QList<OVRINSymbolModelPtr>& models) override;
    QList<OVRINSymbolModelPtr> symbolArray() const { return m_symbolArray; }

    OVRINSymbolListStyleGridViewzqv* view0() const { return m_view0; }
    OVRINSymbolListStyleGridViewzqv* view1() const { return m_view1; }
    OVRINSymbolListStyleGridViewzqv* view2() const { return m_view2; }

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINSymbolModelPtr> m_symbolArray;
    OVRINSymbolListStyleGridViewzqv* m_view0 = nullptr;
    OVRINSymbolListStyleGridViewzqv* m_view1 = nullptr;
    OVRINSymbolListStyleGridViewzqv* m_view2 = nullptr;
};

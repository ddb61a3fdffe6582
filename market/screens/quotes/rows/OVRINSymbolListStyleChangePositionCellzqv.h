#pragma once

#include "market/screens/quotes/rows/FoldOutRow.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"

// The change-style quote row with the fold-out of the user's open positions in its symbol under
// it, for the watch list.
class OVRINSymbolListStyleChangePositionCellzqv
    : public FoldOutRow<OVRINSymbolListStyleChangeCellzqv, quote_row_metrics::fold_out::kCompactTop, quote_row_metrics::fold_out::kCompactBottom> {
    Q_OBJECT
public:
    using FoldOutRow::FoldOutRow;
};

#pragma once

#include "market/screens/quotes/rows/FoldOutRow.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"

// The trends-style quote row with the fold-out of the user's open positions in its symbol under
// it, for the watch list.
class OVRINSymbolListStyleLinePositionCellzqv
    : public FoldOutRow<OVRINSymbolListStyleLineCellzqv, quote_row_metrics::fold_out::kCompactTop, quote_row_metrics::fold_out::kCompactBottom> {
    Q_OBJECT
public:
    using FoldOutRow::FoldOutRow;
};

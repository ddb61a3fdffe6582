#pragma once

#include "market/screens/quotes/rows/FoldOutRow.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/screens/quotes/rows/QuoteRowMetrics.h"

// The default quote row with the fold-out of the user's open positions in its symbol under
// it, for the watch list.
class OVRINSymbolListPositionTableViewCellzqv
    : public FoldOutRow<OVRINSymbolListTableViewCellzqv, quote_row_metrics::fold_out::kDefaultTop, quote_row_metrics::fold_out::kDefaultBottom> {
    Q_OBJECT
public:
    using FoldOutRow::FoldOutRow;
};

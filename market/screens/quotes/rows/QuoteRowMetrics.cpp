/*
 * Gives the rows their scale: a shorter side of 750 yields 2.
 */
#include "market/screens/quotes/rows/QuoteRowMetrics.h"

#include "foundation/util/UIScreen+Adaptive.h"

namespace quote_row_metrics {

double scale() { return qj_shorterSide() / 375.0; }

} // namespace quote_row_metrics

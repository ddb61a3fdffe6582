/*
 * Shrinks lengths on narrow screens: a 320-point side turns 15 into 12.8.
 */
#include "market/screens/quotes/QuotesMetrics.h"

#include "foundation/util/UIScreen+Adaptive.h"

namespace quotes_metrics {

double scaled(double x) {
    const double side = qj_shorterSide();
    return side > 375 ? x : x * side / 375;
}

} // namespace quotes_metrics

/*
 * Gives a chart its frame and a minimum size equal to it.
 */
#include "genius/screens/performance/ChartView.h"

namespace genius_charts {

ChartView::ChartView(const QRect& frame, QWidget* parent) : platform::View(parent) {
    setFrame(frame);
    setMinimumSize(frame.size());
}

} // namespace genius_charts

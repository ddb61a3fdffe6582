#pragma once

#include "genius/screens/performance/PieChartView.h"

// The portfolio's ring: 77 points outside and 50 inside, whatever the view's size.
class OVRINPieChart : public genius_charts::PieChartView {
    Q_OBJECT
public:
    using genius_charts::PieChartView::PieChartView;

    std::pair<double, double> ringRadii() const override;
};

/*
 * Supplies the two fixed ring radii, outer first, from the shared style constants.
 */
#include "genius/screens/performance/OVRINPieChart.h"

#include "genius/screens/performance/PerformanceStyle.h"

std::pair<double, double> OVRINPieChart::ringRadii() const {
    return {performance_style::kPieOuterRadius, performance_style::kPieInnerRadius};
}

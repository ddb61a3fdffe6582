#include "platform/linechart/LineChartModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

LineChartModule* lineChartModule() {
    return sharedModule<LineChartModule>({.file = "libovrin_line_chart.so",
                                          .builtAt = OVRIN_LINE_CHART_MODULE,
                                          .entry = "ovrinLineChartModule",
                                          .area = "ui",
                                          .missing = "the line chart cannot be loaded; line charts stay empty."});
}

} // namespace platform

#include "platform/linechart/LineChartModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtLineChartModule() {
#ifdef OVRIN_LINE_CHART_MODULE
    return QStringLiteral(OVRIN_LINE_CHART_MODULE);
#else
    return {};
#endif
}

LineChartModule* loadLineChartModule() {
    return loadModule<LineChartModule>(
        QStringLiteral("libovrin_line_chart.so"), builtLineChartModule(), "ovrinLineChartModule", QStringLiteral("ui"),
        QStringLiteral("the line chart cannot be loaded; line charts stay empty."));
}

} // namespace

LineChartModule* lineChartModule() {
    static LineChartModule* const module = loadLineChartModule();
    return module;
}

} // namespace platform

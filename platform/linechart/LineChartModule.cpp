#include "platform/linechart/LineChartModule.h"

#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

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
    using Entry = LineChartModule* (*)();
    QString failures;
    if (auto entry = reinterpret_cast<Entry>(loadModuleEntry(QStringLiteral("libovrin_line_chart.so"),
                                                             builtLineChartModule(), "ovrinLineChartModule", &failures)))
        return entry();
    Log::error(QStringLiteral("ui"), QStringLiteral("the line chart cannot be loaded; line charts stay empty.%1").arg(failures));
    return nullptr;
}

} // namespace

LineChartModule* lineChartModule() {
    static LineChartModule* const module = loadLineChartModule();
    return module;
}

} // namespace platform

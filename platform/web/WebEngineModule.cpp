#include "platform/web/WebEngineModule.h"

#include "platform/core/AppPaths.h"
#include "platform/core/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>
#include <cstdio>

namespace platform {

namespace {

constexpr const char* kWebEngineModuleFile = "libovrin_web_engine.so";

// Beside the program first; then where this build put it (programs of the build that
// live elsewhere, the benchmarks).
QStringList webEngineModulePlaces() {
    QStringList places{QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kWebEngineModuleFile)};
#ifdef OVRIN_WEB_ENGINE_MODULE
    places.append(QStringLiteral(OVRIN_WEB_ENGINE_MODULE));
#endif
    return places;
}

// Loading, the engine warns that it was not set up before the application object was
// made; the module sets it up itself before its first page, so that one warning is dropped.
QtMessageHandler g_previousMessageHandler = nullptr;

void dropEngineLoadWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")))
        return;
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

WebEngineModule* loadWebEngineModule() {
    using Entry = WebEngineModule* (*)();
    QString failures;
    for (const QString& place : webEngineModulePlaces()) {
        if (!QFileInfo::exists(place))
            continue;
        QLibrary library(place);
        g_previousMessageHandler = qInstallMessageHandler(dropEngineLoadWarning);
        const bool loaded = library.load();
        qInstallMessageHandler(g_previousMessageHandler);
        if (auto entry = loaded ? reinterpret_cast<Entry>(library.resolve("ovrinWebEngineModule")) : nullptr) {
            WebEngineModule* module = entry();
            // A data folder set for a run (a test's) may be removed while the engine still
            // writes into it, so such runs keep the profile in memory.
            module->prepareProfile(AppPaths::generation() > 0 ? QString() : AppPaths::subDir(QStringLiteral("web")));
            return module;
        }
        failures += QStringLiteral(" %1: %2.").arg(place, library.errorString());
    }
    Log::error(QStringLiteral("web"), QStringLiteral("the web engine cannot be loaded; web pages stay blank.%1").arg(failures));
    return nullptr;
}

} // namespace

WebEngineModule* webEngineModule() {
    static WebEngineModule* const module = loadWebEngineModule();
    return module;
}

} // namespace platform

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

// Loaded and set up after the application object was made, the engine warns that it was
// not set up before it, and Qt that the shared contexts were asked for late; the module
// does that set-up itself before its first page, so these two warnings are dropped.
QtMessageHandler g_previousMessageHandler = nullptr;

void dropEngineLoadWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")) ||
         message.startsWith(QLatin1String("Attribute Qt::AA_ShareOpenGLContexts must be set before"))))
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
        WebEngineModule* module = nullptr;
        if (library.load()) {
            if (auto entry = reinterpret_cast<Entry>(library.resolve("ovrinWebEngineModule"))) {
                module = entry();
                // A data folder set for a run (a test's) may be removed while the engine
                // still writes into it, so such runs keep the profile in memory.
                module->prepareProfile(AppPaths::generation() > 0 ? QString() : AppPaths::subDir(QStringLiteral("web")));
            }
        }
        qInstallMessageHandler(g_previousMessageHandler);
        if (module)
            return module;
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

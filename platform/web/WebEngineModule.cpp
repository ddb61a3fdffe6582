#include "platform/web/WebEngineModule.h"

#include "platform/core/AppPaths.h"
#include "platform/core/LoadableModule.h"
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

namespace {

constexpr const char* kWebEngineModuleFile = "libovrin_web_engine.so";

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
    g_previousMessageHandler = qInstallMessageHandler(dropEngineLoadWarning);
    WebEngineModule* module = nullptr;
    if (auto entry = reinterpret_cast<Entry>(loadModuleEntry(QLatin1String(kWebEngineModuleFile),
                                                             QStringLiteral(OVRIN_WEB_ENGINE_MODULE),
                                                             "ovrinWebEngineModule", &failures))) {
        module = entry();
        // A data folder set for a run (a test's) may be removed while the engine still
        // writes into it, so such runs keep the profile in memory.
        module->prepareProfile(AppPaths::generation() > 0 ? QString() : AppPaths::subDir(QStringLiteral("web")));
    }
    qInstallMessageHandler(g_previousMessageHandler);
    if (!module)
        Log::error(QStringLiteral("web"),
                   QStringLiteral("the web engine cannot be loaded; web pages stay blank.%1").arg(failures));
    return module;
}

} // namespace

WebEngineModule* webEngineModule() {
    static WebEngineModule* const module = loadWebEngineModule();
    return module;
}

} // namespace platform

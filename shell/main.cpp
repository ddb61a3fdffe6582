#include "shell/ShellAppDelegate.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"
#include "platform/core/Reachability.h"
#include "platform/core/Resources.h"
#include "platform/core/UserDefaults.h"
#include "platform/core/WebEngineEnvironment.h"
#include "platform/ui/view/Font.h"

#include <QApplication>
#include <QObject>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One heap for every thread. Each thread's first allocation otherwise maps a heap of its
    // own and grows it page by page; the start's helper threads and Qt's own would map
    // half a dozen on the way to the first screen, which a phone's one core pays for.
    // Threads keep their caches of small blocks, so they seldom wait for the heap's lock.
    mallopt(M_ARENA_MAX, 1);
#endif
    // The console shows warnings and errors unless OVRIN_LOG_LEVEL asks for more.
    platform::Log::followQtMessages();
    platform::prepareWebEngineEnvironment();
    QApplication app(argc, argv);
    // The resource folder's names are indexed, the fonts and the stored settings read on
    // threads of their own while the launch screen is built.
    platform::Resources::indexInBackground();
    platform::Fonts::prepareInBackground();
    QApplication::setApplicationName(QStringLiteral("ovrin"));
    QApplication::setOrganizationName(QStringLiteral("ovrin"));
    platform::UserDefaults::readAheadInBackground();

    platform::AppState::shared().followApplicationState();
    platform::Reachability::shared().start();

    ShellAppDelegate delegate;
    delegate.didFinishLaunchingWithOptions({});
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &delegate, [&delegate](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            delegate.applicationDidBecomeActive();
    });
    // Links given on the command line open like outside links.
    for (const QString& argument : QApplication::arguments().mid(1)) {
        if (argument.contains(QStringLiteral("://")))
            delegate.openURL(QUrl(argument));
    }

    platform::AppState::shared().finishLaunching();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, [&delegate] { delegate.applicationWillTerminate(); });
    return app.exec();
}

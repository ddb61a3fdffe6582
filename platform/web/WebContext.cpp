#include "platform/web/WebContext.h"

#include "platform/core/AppPaths.h"

#include <QCoreApplication>
#include <QWebEngineProfile>

namespace platform {

namespace {

struct WebContextState {
    QWebEngineProfile* profile = nullptr;
    QString defaultUserAgent;
};

WebContextState& webContextState() {
    static WebContextState state;
    return state;
}

} // namespace

QWebEngineProfile& WebContext::profile() {
    WebContextState& state = webContextState();
    if (!state.profile) {
        // Owned by the application object, so it goes after every page, which it must outlive.
        // A data folder set for a run (a test's) may be removed while the engine still
        // writes into it, so such runs keep the profile in memory.
        if (AppPaths::generation() > 0) {
            state.profile = new QWebEngineProfile(QCoreApplication::instance());
        } else {
            state.profile = new QWebEngineProfile(QStringLiteral("ovrin"), QCoreApplication::instance());
            const QString folder = AppPaths::subDir(QStringLiteral("web"));
            state.profile->setPersistentStoragePath(folder);
            state.profile->setCachePath(folder + QStringLiteral("/cache"));
            state.profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        }
        state.defaultUserAgent = state.profile->httpUserAgent();
    }
    return *state.profile;
}

QString WebContext::defaultUserAgent() {
    profile();
    return webContextState().defaultUserAgent;
}

void WebContext::setCustomUserAgent(const QString& userAgent) {
    profile().setHttpUserAgent(userAgent.isEmpty() ? webContextState().defaultUserAgent : userAgent);
}

QString WebContext::userAgent() { return profile().httpUserAgent(); }

} // namespace platform

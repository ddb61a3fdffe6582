#include "platform/webengine/WebEnginePage.h"

#include "platform/web/WebEngineModule.h"

#include <QStringList>
#include <QWebEngineSettings>

namespace platform {

namespace {

// Schemes the engine loads itself. A link of any other scheme ("tel:", an app's scheme)
// is never handed on by the page: allowing it only lets the load fail, as it does on the
// phone; handing it to another app is the navigation delegate's decision.
bool webPageLoadsScheme(const QString& scheme) {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("about"),
                                     QStringLiteral("data"), QStringLiteral("blob"),  QStringLiteral("file"),
                                     QStringLiteral("javascript"), QStringLiteral("filesystem"), QStringLiteral("qrc")};
    return schemes.contains(scheme.toLower());
}

} // namespace

WebEnginePage::WebEnginePage(QWebEngineProfile* profile, WebEngineHost& host, QObject* parent)
    : QWebEnginePage(profile, parent), m_host(&host) {
    // Links of other schemes reach acceptNavigationRequest instead of being dropped or
    // handed to the desktop by the engine.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
}

bool WebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    const bool allowed = !m_host || m_host->engineAcceptsNavigation(url, isMainFrame);
    return allowed && webPageLoadsScheme(url.scheme());
}

QWebEnginePage* WebEnginePage::createWindow(WebWindowType) {
    // Requests for a new window are dropped: a page never opens a second web view.
    return nullptr;
}

void WebEnginePage::javaScriptAlert(const QUrl&, const QString& message) {
    if (m_host)
        m_host->engineAlert(message);
}

bool WebEnginePage::javaScriptConfirm(const QUrl&, const QString& message) {
    return m_host && m_host->engineConfirm(message);
}

bool WebEnginePage::javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue,
                                     QString* result) {
    if (!m_host)
        return false;
    const std::optional<QString> text = m_host->enginePrompt(message, defaultValue);
    if (!text)
        return false;
    if (result)
        *result = *text;
    return true;
}

void WebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                             int lineNumber, const QString& sourceID) {
    // Only script errors, for diagnostics; what pages print of their own may hold values
    // the app hands them.
    if (level != ErrorMessageLevel || !m_host)
        return;
    m_host->engineScriptError(QStringLiteral("%1:%2 %3").arg(sourceID).arg(lineNumber).arg(message));
}

} // namespace platform

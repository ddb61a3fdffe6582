#pragma once

#include <QWebEnginePage>

namespace platform {

class WebEngineHost;

// The engine's page behind a web view: hands navigation decisions, script panels and
// script errors to its host. The engine asks for a panel's answer synchronously; the host
// turns the event loop until it has one.
class WebEnginePage : public QWebEnginePage {
    Q_OBJECT
public:
    WebEnginePage(QWebEngineProfile* profile, WebEngineHost& host, QObject* parent);

    // The host is gone: the page asks it nothing more.
    void forgetHost() { m_host = nullptr; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                  const QString& sourceID) override;

private:
    WebEngineHost* m_host;
};

} // namespace platform

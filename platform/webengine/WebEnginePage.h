#pragma once

#include <QPointer>
#include <QWebEnginePage>

namespace platform {

class WebView;

// The engine's page behind a WebView: hands navigation decisions and script panels to
// the view's delegates. The engine asks for a panel's answer synchronously, so the page
// turns the event loop until the delegate has answered (or the view is gone).
class WebPage : public QWebEnginePage {
    Q_OBJECT
public:
    WebPage(QWebEngineProfile* profile, WebView* view);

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
    QPointer<WebView> m_view;
};

} // namespace platform

#include "platform/web/WebPage.h"

#include "platform/core/Log.h"
#include "platform/web/WebView.h"

#include <QEventLoop>
#include <QStringList>
#include <QWebEngineSettings>
#include <memory>

namespace platform {

namespace {

// Turns the event loop until the panel's completion has run or the view is gone; the
// completion may come later than that and is then ignored.
template <class Answer>
struct PanelWait {
    bool answered = false;
    Answer answer{};
    QPointer<QEventLoop> loop;

    void finish(Answer value) {
        if (answered)
            return;
        answered = true;
        answer = std::move(value);
        if (loop)
            loop->quit();
    }
};

template <class Answer, class Start>
Answer waitForPanel(WebView* view, Answer unanswered, Start start) {
    auto wait = std::make_shared<PanelWait<Answer>>();
    start(wait);
    if (wait->answered)
        return wait->answer;
    QEventLoop loop;
    wait->loop = &loop;
    QObject::connect(view, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return wait->answered ? wait->answer : unanswered;
}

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

WebPage::WebPage(QWebEngineProfile* profile, WebView* view) : QWebEnginePage(profile, view), m_view(view) {
    // Links of other schemes reach acceptNavigationRequest instead of being dropped or
    // handed to the desktop by the engine.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
}

bool WebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    WebNavigationDelegate* delegate = m_view ? m_view->navigationDelegate() : nullptr;
    const bool allowed =
        !delegate || delegate->decidePolicyForNavigationAction(*m_view, {url, isMainFrame}) == NavigationActionPolicy::Allow;
    return allowed && webPageLoadsScheme(url.scheme());
}

QWebEnginePage* WebPage::createWindow(WebWindowType) {
    // Requests for a new window are dropped: a page never opens a second web view.
    return nullptr;
}

void WebPage::javaScriptAlert(const QUrl&, const QString& message) {
    WebUIDelegate* ui = m_view ? m_view->uiDelegate() : nullptr;
    if (!ui)
        return;
    waitForPanel<bool>(m_view, false, [&](const std::shared_ptr<PanelWait<bool>>& wait) {
        ui->runJavaScriptAlertPanel(*m_view, message, [wait] { wait->finish(true); });
    });
}

bool WebPage::javaScriptConfirm(const QUrl&, const QString& message) {
    WebUIDelegate* ui = m_view ? m_view->uiDelegate() : nullptr;
    if (!ui)
        return false;
    return waitForPanel<bool>(m_view, false, [&](const std::shared_ptr<PanelWait<bool>>& wait) {
        ui->runJavaScriptConfirmPanel(*m_view, message, [wait](bool ok) { wait->finish(ok); });
    });
}

bool WebPage::javaScriptPrompt(const QUrl&, const QString& message, const QString& defaultValue, QString* result) {
    WebUIDelegate* ui = m_view ? m_view->uiDelegate() : nullptr;
    if (!ui)
        return false;
    const QString text = waitForPanel<QString>(m_view, QString(), [&](const std::shared_ptr<PanelWait<QString>>& wait) {
        ui->runJavaScriptTextInputPanel(*m_view, message, defaultValue,
                                        [wait](const QString& answer) { wait->finish(answer); });
    });
    if (text.isNull())
        return false;
    if (result)
        *result = text;
    return true;
}

void WebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int lineNumber,
                                       const QString& sourceID) {
    // Only script errors, for diagnostics; what pages print of their own may hold values
    // the app hands them.
    if (level != ErrorMessageLevel)
        return;
    Log::info(QStringLiteral("web"), QStringLiteral("%1:%2 %3").arg(sourceID).arg(lineNumber).arg(message));
}

} // namespace platform

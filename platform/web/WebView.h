#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/view/View.h"
#include "platform/web/WebEngineModule.h"
#include "platform/web/WebUserContentController.h"
#include "platform/web/WebViewDelegates.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <chrono>
#include <concepts>
#include <functional>
#include <memory>

namespace platform {

// The phone's web view on the web engine: shows one page, with a back and forward
// history, and tells its owner of the title, loading, progress and history as they
// change. Pages post messages to the app through window.webkit.messageHandlers (see
// WebUserContentController); the app runs scripts in the page with evaluateJavaScript.
// Every web view shares the app's web profile (WebContext): cookies and storage, user
// agent. The engine itself is loaded with the first web view (WebEngineModule.h); without
// it the view stays blank. Main thread only.
class WebView : public View, private WebEngineHost {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kDefaultTimeout{60};

    explicit WebView(QWidget* parent = nullptr);
    ~WebView() override;

    WebUserContentController& userContentController() { return *m_contentController; }

    // Loads the address; a load still running after the timeout is stopped (and fails).
    void load(const QUrl& url, std::chrono::milliseconds timeout = kDefaultTimeout);
    // Shows the HTML; relative addresses in it resolve against the base address (none: a
    // blank page's).
    void loadHTMLString(const QString& html, const QUrl& baseUrl = QUrl());
    void reload();
    void stopLoading();
    void goBack();
    void goForward();

    QUrl url() const;
    QString title() const;
    bool isLoading() const { return m_loading; }
    // 0 to 1 while a page loads; 1 when it is done.
    double estimatedProgress() const { return m_progress; }
    bool canGoBack() const;
    bool canGoForward() const;

    // Runs the script in the page's own script world; `done` receives its value (an
    // invalid value for an error or a value that cannot be carried).
    void evaluateJavaScript(const QString& script, std::function<void(const QVariant& result)> done = {});

    // The page's background, drawn where the page draws nothing.
    void setPageBackgroundColor(const QColor& color);

    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, WebNavigationDelegate>
    void setNavigationDelegate(D* delegate) { m_navigationDelegate.set(delegate); }
    void setNavigationDelegate(std::nullptr_t) { m_navigationDelegate.set(nullptr); }
    WebNavigationDelegate* navigationDelegate() const { return m_navigationDelegate.get(); }
    template <class D>
        requires std::derived_from<D, QObject> && std::derived_from<D, WebUIDelegate>
    void setUIDelegate(D* delegate) { m_uiDelegate.set(delegate); }
    void setUIDelegate(std::nullptr_t) { m_uiDelegate.set(nullptr); }
    WebUIDelegate* uiDelegate() const { return m_uiDelegate.get(); }

    // The engine's widget that shows the page (a QWebEngineView; for pictures and input
    // in tests), or null without the engine.
    QWidget* engineView() const { return m_surface ? m_surface->widget() : nullptr; }

signals:
    void titleChanged(const QString& title);
    void urlChanged(const QUrl& url);
    void loadingChanged(bool loading);
    void estimatedProgressChanged(double progress);
    void canGoBackChanged(bool canGoBack);
    void canGoForwardChanged(bool canGoForward);

protected:
    void layoutSubviews() override;

private:
    // What the engine's page tells and asks.
    QObject* scriptMessageReceiver() override { return m_contentController; }
    void engineTitleChanged(const QString& title) override { emit titleChanged(title); }
    void engineUrlChanged(const QUrl& url) override;
    void engineLoadStarted() override;
    void engineLoadProgressed(int percent) override;
    void engineLoadFinished(bool ok, bool committed) override;
    void engineProcessTerminated() override;
    bool engineAcceptsNavigation(const QUrl& url, bool isMainFrame) override;
    void engineAlert(const QString& message) override;
    bool engineConfirm(const QString& message) override;
    std::optional<QString> enginePrompt(const QString& message, const QString& defaultValue) override;
    void engineScriptError(const QString& text) override;

    void updateHistoryState();
    void setProgress(double progress);
    void installBridgeScripts();

    std::unique_ptr<WebEngineSurface> m_surface;
    WebUserContentController* m_contentController = nullptr;
    WeakDelegate<WebNavigationDelegate> m_navigationDelegate;
    WeakDelegate<WebUIDelegate> m_uiDelegate;
    QTimer m_timeout;
    bool m_loading = false;
    double m_progress = 0;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
};

} // namespace platform

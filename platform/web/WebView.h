#pragma once

#include "platform/core/WeakDelegate.h"
#include "platform/ui/view/View.h"
#include "platform/web/WebUserContentController.h"
#include "platform/web/WebViewDelegates.h"

#include <QString>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <chrono>
#include <concepts>
#include <functional>

class QWebChannel;
class QWebEngineView;

namespace platform {

class WebPage;

// The phone's web view on the web engine: shows one page, with a back and forward
// history, and tells its owner of the title, loading, progress and history as they
// change. Pages post messages to the app through window.webkit.messageHandlers (see
// WebUserContentController); the app runs scripts in the page with evaluateJavaScript.
// Every web view shares the app's web profile (WebContext): cookies and storage, user
// agent. Main thread only.
class WebView : public View {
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

    // The engine's widget that shows the page (for pictures and input in tests).
    QWebEngineView* engineView() const { return m_engineView; }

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
    friend class WebPage;

    void loadStarted();
    void loadProgressed(int percent);
    void loadFinished(bool ok);
    void updateHistoryState();
    void setProgress(double progress);
    void installBridgeScripts();

    QWebEngineView* m_engineView = nullptr;
    WebPage* m_page = nullptr;
    QWebChannel* m_channel = nullptr;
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

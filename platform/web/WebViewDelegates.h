#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace platform {

class WebView;

enum class NavigationActionPolicy { Allow, Cancel };

// A navigation about to start in a web view: a link, a form, a script or a load by the app.
struct NavigationAction {
    QUrl url;
    bool isMainFrame = true;
};

// What a web view asks of its owner about navigations; each answer has a default.
class WebNavigationDelegate {
public:
    virtual ~WebNavigationDelegate() = default;
    virtual NavigationActionPolicy decidePolicyForNavigationAction(WebView& webView, const NavigationAction& action) {
        (void)webView, (void)action;
        return NavigationActionPolicy::Allow;
    }
    virtual void didFinishNavigation(WebView& webView) { (void)webView; }
    // A load that failed: `committed` when the failing page had already replaced the one
    // before (its address shows), false when it failed before that.
    virtual void didFailNavigation(WebView& webView, bool committed) { (void)webView, (void)committed; }
    // The process that ran the page ended; the page is blank until loaded again.
    virtual void webContentProcessDidTerminate(WebView& webView) { (void)webView; }
};

// The page's alert, confirm and prompt panels. The page waits until the completion is
// called, which must happen exactly once; the defaults answer at once as a dismissed panel.
class WebUIDelegate {
public:
    virtual ~WebUIDelegate() = default;
    virtual void runJavaScriptAlertPanel(WebView& webView, const QString& message, std::function<void()> completion) {
        (void)webView, (void)message;
        completion();
    }
    virtual void runJavaScriptConfirmPanel(WebView& webView, const QString& message,
                                           std::function<void(bool)> completion) {
        (void)webView, (void)message;
        completion(false);
    }
    // A null text answers as a cancelled prompt.
    virtual void runJavaScriptTextInputPanel(WebView& webView, const QString& prompt, const QString& defaultText,
                                             std::function<void(const QString&)> completion) {
        (void)webView, (void)prompt, (void)defaultText;
        completion(QString());
    }
};

} // namespace platform

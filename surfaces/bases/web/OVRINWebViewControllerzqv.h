#pragma once

#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "surfaces/bases/web/OVRINWKMessageHandlerzqv.h"
#include "platform/ui/view/ProgressBar.h"
#include "platform/web/WebView.h"
#include "platform/web/WebViewDelegates.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

// The one screen that shows web content inside the app: the broker's H5 pages and any
// other address a screen or the router hands it. A thin progress bar runs under the
// navigation bar while the first page loads, the document's title becomes the screen's,
// page scripts get the app's alert, confirm and prompt panels, telephone, mail, store and
// payment links go to their apps, and the script bridge (OVRINWKMessageHandlerzqv) answers
// pages of the app's web domain while the screen is on top. When the session or the
// current trading account changes, the page's onLoginChanged / onAccountChanged are
// called (on the app's web domain only).
//
// Reached through the router's browser route ("url", "title", "html"), or made by a
// screen with initWithURL / initWithHtmlString and pushed.
class OVRINWebViewControllerzqv : public OVRINBaseViewControllerzqv,
                                  public QZRRouterInstanceCreateProtocol,
                                  public platform::WebNavigationDelegate,
                                  public platform::WebUIDelegate,
                                  public OVRINWebScriptMessageReceiver,
                                  public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    using Ptr = std::shared_ptr<OVRINWebViewControllerzqv>;

    // The current trading account as the pages get it ("getGeneralUserAndDeviceInfo",
    // "onAccountChanged"): the trading-account manager's; a test may answer instead.
    struct CurrentAccount {
        QString accountId;
        QString accountType; // "LIVE" or "DEMO"
        bool underReview = false;
    };
    static std::function<std::optional<CurrentAccount>()>& currentAccountSource();
    static std::optional<CurrentAccount> currentAccount() { return currentAccountSource()(); }

    OVRINWebViewControllerzqv();
    ~OVRINWebViewControllerzqv() override;

    // Nothing loads before the view loads; the title (none keeps it empty) shows until the
    // document has one.
    static Ptr initWithURL(const QUrl& url, const QString& title = QString());
    static Ptr initWithHtmlString(const QString& html, const QString& title = QString());

    // The browser route: "url", else "html", else a short "missing" page; "title" as given.
    // Each value is percent-decoded first.
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

    // Loads the address with the title; an empty address shows the failure alert instead.
    void loadUrl(const QUrl& url, const QString& title);

    QUrl url() const { return m_url; }
    QString htmlString() const { return m_htmlString; }
    platform::WebView* webView() const { return m_webView; }
    // The load progress bar while the first page loads; none once it has been released.
    platform::ProgressBar* progressView();
    OVRINWKMessageHandlerzqv* messageHandler() const { return m_messageHandler.get(); }

    // Runs once when the screen is destroyed.
    std::function<void()> onPageCloseBlock;
    // Runs for every message the page posts to a bridge name, before the bridge's handler.
    std::function<void(const platform::ScriptMessage&)> didReceiveScriptMessageBlock;

    // The back button walks the page's history first; the navigation controller's own pop
    // is always refused.
    bool navigationShouldPopOnBackButton() override;

    void ovrin_onLoginChanged();
    void ovrin_onAccountChanged();
    // The trading-account manager changed the current account: the page hears of it.
    void ovrin_onMTAccountManagerCurrentAccountChanged() override { ovrin_onAccountChanged(); }

    // The bridge's receiver.
    void userContentControllerDidReceiveScriptMessage(const platform::ScriptMessage& message) override;

    // Navigation and panels of the web view.
    platform::NavigationActionPolicy decidePolicyForNavigationAction(platform::WebView& webView,
                                                                     const platform::NavigationAction& action) override;
    void didFinishNavigation(platform::WebView& webView) override;
    void didFailNavigation(platform::WebView& webView, bool committed) override;
    void webContentProcessDidTerminate(platform::WebView& webView) override;
    void runJavaScriptAlertPanel(platform::WebView& webView, const QString& message,
                                 std::function<void()> completion) override;
    void runJavaScriptConfirmPanel(platform::WebView& webView, const QString& message,
                                   std::function<void(bool)> completion) override;
    void runJavaScriptTextInputPanel(platform::WebView& webView, const QString& prompt, const QString& defaultText,
                                     std::function<void(const QString&)> completion) override;

    // The links handed to their apps: those beginning with one of these texts.
    static const QStringList& systemLinkPrefixes();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setScreenTitle(const QString& title);
    QString screenTitle();
    void releaseProgressView();
    void closeAction();

    QUrl m_url;
    QString m_htmlString;
    QPointer<platform::WebView> m_webView;
    QPointer<platform::ProgressBar> m_progressView;
    bool m_progressReleased = false;
    std::unique_ptr<OVRINWKMessageHandlerzqv> m_messageHandler;
    QColor m_savedNavigationbarTintColor;
};

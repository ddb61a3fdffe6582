/*
 * Runs a web view inside an app screen, fed by an address or by an HTML text. The factories only
 * store what to show; viewDidLoad builds the web view, script bridge and progress bar, then starts
 * the load. From then on the web view's signals and delegate calls drive the title, progress,
 * links to other apps and script pop-ups, while login and account changes go into the page as
 * scripts. Bridge handlers are added on appearing and removed on disappearing or closing. The
 * progress bar is released for good at the first finished load or committed failure.
 */
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"

#include "surfaces/bases/web/WebBridgeTrust.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Base64.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/overlay/AlertView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/ProgressBar.h"
#include "platform/ui/view/TextField.h"
#include "platform/web/WebContext.h"
#include "platform/web/WebView.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+PageLoad.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

// Returns a reference to one function shared by the whole process, so assigning to it changes what
// every later currentAccount() call gives, on all web pages.
std::function<std::optional<OVRINWebViewControllerzqv::CurrentAccount>()>&
OVRINWebViewControllerzqv::currentAccountSource() {
    static std::function<std::optional<CurrentAccount>()> source = []() -> std::optional<CurrentAccount> {
        const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
        // No current account is an ordinary state: ovrin_onAccountChanged turns the empty optional
        // into empty strings and false.
        if (!current)
            return std::nullopt;
        return CurrentAccount{current->accountId, current->accountType, current->underReview};
    };
    return source;
}

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

constexpr int kWebProgressHeight = 4;
// An HTML text's look: the app's side margin, text size and line height.
constexpr int kWebTextMargin = 15, kWebTextSize = 15;
constexpr double kWebTextLineHeight = 1.5;

// An HTML text given to the screen, shown as the app's pages show text: as wide as the screen,
// in the app's font, size and title colour on its background, within its side margins; a font
// element's own size and face give way to them. A whole document is shown as it is.
QString appPageHtml(const QString& html) {
    // Only the text "<html" is looked for, in any letter case, so a fragment that merely contains
    // it also goes through without the app's style.
    if (html.contains(QLatin1String("<html"), Qt::CaseInsensitive))
        return html;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The numbers fill in as margin:15px, font-size:15px and line-height:1.5. The last arg call
    // places both colours and the HTML in a single pass, so a "%5" inside the HTML stays as it is;
    // chained calls would replace it. A font element's colour attribute still applies, as the
    // style resets only size and face.
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                          "<style>body{margin:%1px;font-family:'%2',sans-serif;font-size:%3px;line-height:%4;color:%5;"
                          "background:%6;overflow-wrap:break-word}font{font-size:inherit;font-family:inherit}</style>"
                          "</head><body>%7</body></html>")
        .arg(kWebTextMargin)
        .arg(platform::Fonts::system(kWebTextSize).family())
        .arg(kWebTextSize)
        .arg(kWebTextLineHeight)
        .arg(theme.titleColor.name(), theme.backgroundColor.name(), html);
}

// Whether the web view's title is the document's own: without one the engine names the
// document by its address ("about:blank" for a text given to the screen).
bool isDocumentTitle(const QString& title, const QUrl& address) {
    const QString trimmed = title.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("about:")) && !trimmed.startsWith(QLatin1String("data:"))
           && trimmed != address.toString() && trimmed != address.toDisplayString();
}

// The text as a web address the page may open: http or https with a host; an invalid URL
// otherwise (file:, data:, the app's own schemes and the rest never load from a route).
QUrl webPageAddress(const QString& text) {
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    return url.isValid() && web && !url.host().isEmpty() ? url : QUrl();
}

QString decodedParameter(const QVariantMap& parms, const QString& key) {
    // A missing key gives an empty string here, which instanceWithParms treats as "not given".
    const QString raw = parms.value(key).toString();
    const QString decoded = qj_stringByURLDecode(raw);
    // A text with a stray "%" does not decode; it is taken as it came.
    return decoded.isNull() ? raw : decoded;
}

// Presents the pop-up over the page; false when the page cannot present it now (another
// screen covers it, or it presents something already), and the pop-up is dropped.
bool presentWebPanel(platform::ViewController& page, platform::AlertView* alert) {
    // Takes over the alert in every case: it is deleted here or handed to the presenter, so a
    // caller must not touch it after this call. On false no button will ever run, and the caller
    // has to answer the web view itself.
    if (!page.isVisible() || page.presentedViewController()) {
        delete alert;
        return false;
    }
    auto presenter = std::make_shared<platform::AlertPresentationController>(alert);
    page.presentViewController(presenter, true);
    // The request to present may come to nothing, so success is read from whether the presenter
    // ended up with a presenting controller.
    return presenter->presentingViewController() != nullptr;
}

} // namespace

OVRINWebViewControllerzqv::OVRINWebViewControllerzqv() = default;

OVRINWebViewControllerzqv::~OVRINWebViewControllerzqv() {
    // The observer's lambda holds a bare pointer to this page, so it must be gone before the
    // members are.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (m_webView) {
        // The web view belongs to the view and can outlive this destructor body; without its
        // delegates cleared it could still call into a half-destroyed page.
        m_webView->setNavigationDelegate(nullptr);
        m_webView->setUIDelegate(nullptr);
    }
    releaseProgressView();
    m_messageHandler.reset();
    // Runs last, with the bridge and the progress bar already gone. The page itself is being
    // destroyed, so the block must not use it.
    if (onPageCloseBlock)
        onPageCloseBlock();
}

// Stores the address unchecked: the http and https test is made in instanceWithParms only, so a
// screen that calls this directly decides what it passes.
OVRINWebViewControllerzqv::Ptr OVRINWebViewControllerzqv::initWithURL(const QUrl& url, const QString& title) {
    auto page = std::make_shared<OVRINWebViewControllerzqv>();
    page->m_url = url;
    page->setTitle(title);
    return page;
}

OVRINWebViewControllerzqv::Ptr OVRINWebViewControllerzqv::initWithHtmlString(const QString& html, const QString& title) {
    auto page = std::make_shared<OVRINWebViewControllerzqv>();
    page->m_htmlString = html;
    page->setTitle(title);
    return page;
}

// Returns a newly made page and leaves the instance it is called on untouched.
platform::ViewController::Ptr OVRINWebViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    const QString rawUrl = parms.value(QStringLiteral("url")).toString();
    const QString url = decodedParameter(parms, QStringLiteral("url"));
    const QString title = decodedParameter(parms, QStringLiteral("title"));
    const QString html = decodedParameter(parms, QStringLiteral("html"));
    if (!url.isEmpty()) {
        QUrl address = webPageAddress(url);
        if (!address.isValid())
            address = webPageAddress(rawUrl);
        if (address.isValid())
            return initWithURL(address, title);
    }
    if (!html.isEmpty())
        return initWithHtmlString(html, title);
    return initWithHtmlString(QStringLiteral("<font size=\"12\" color=\"black\">sorry missing。。。</font>"), title);
}

// ---- set-up --------------------------------------------------------------------------------

void OVRINWebViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();

    // m_webView is a QPointer and turns null by itself when the web view is destroyed, which is
    // why the other methods test it before use.
    m_webView = new platform::WebView(view());
    m_webView->setObjectName(QStringLiteral("webView"));
    m_webView->setNavigationDelegate(this);
    m_webView->setUIDelegate(this);
    m_webView->setBackgroundColor(theme.backgroundColor);
    m_webView->setPageBackgroundColor(theme.backgroundColor);
    // Pages tell the app from a browser by the user agent's "tradix_iOS/<version>".
    platform::WebContext::setCustomUserAgent(platform::WebContext::defaultUserAgent() + QStringLiteral(" tradix_iOS/") +
                                             ZQHDeviceInfo::appVersion());

    // Made before any load starts, so the bridge is there for the first document. The page is
    // passed twice, once for each role it plays for the handler.
    m_messageHandler = std::make_unique<OVRINWKMessageHandlerzqv>(m_webView, this, this);
    m_messageHandler->onCloseWebViewBlock = [this] { closeAction(); };

    connect(m_webView, &platform::WebView::titleChanged, this, [this](const QString& title) {
        // A document without a title of its own keeps the screen's.
        if (isDocumentTitle(title, m_webView ? m_webView->url() : QUrl()))
            setScreenTitle(title);
    });
    // After releaseProgressView the accessor returns null, so later loads pass through here
    // without showing a bar. Until then a progress of 0.4 shows the bar at 40%, and 1 hides it and
    // sets it back to 0 without animation, ready to start from the left again.
    connect(m_webView, &platform::WebView::estimatedProgressChanged, this, [this](double progress) {
        platform::ProgressBar* bar = progressView();
        if (!bar)
            return;
        if (progress >= 1) {
            bar->hide();
            bar->setProgress(0, false);
        } else {
            bar->show();
            bar->setProgress(progress, true);
        }
    });
    // While the page has history to go back to, the swipe that pops the screen is off; otherwise
    // it would leave the screen where the back button only steps back one page.
    connect(m_webView, &platform::WebView::canGoBackChanged, this,
            [this](bool canGoBack) { setInteractivePopDisabled(canGoBack); });
    view()->addSubview(m_webView);
    // Creates the bar now, so that the first layout finds it and can place it below the top inset.
    progressView();

    // Read before loading, because loadUrl sets the title again from its argument; passing the
    // current one keeps it.
    const QString title = screenTitle();
    // A valid address wins over an HTML text. With neither, nothing is loaded.
    if (m_url.isValid() && !m_url.isEmpty())
        loadUrl(m_url, title);
    else if (!m_htmlString.isEmpty())
        m_webView->loadHTMLString(appPageHtml(m_htmlString));

    // Registered under this as the key, which the destructor uses to remove it.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserLoginStateChangeNotification, [this](const platform::Notification&) { ovrin_onLoginChanged(); });
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
}

void OVRINWebViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    // The page starts below whatever covers the top of the view (a translucent bar).
    const QRect bounds = view()->bounds().adjusted(0, view()->safeAreaInsets().top(), 0, 0);
    // Only the top edge moves: with an inset of 64 in a view 800 high, the page starts at 64 and
    // is 736 high.
    if (m_webView)
        m_webView->setGeometry(bounds);
    if (m_progressView) {
        // Shares the page's top edge and so overlaps its first 4 points; without raise() the web
        // view could cover it.
        m_progressView->setGeometry(0, bounds.top(), bounds.width(), kWebProgressHeight);
        m_progressView->raise();
    }
}

void OVRINWebViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillAppear(animated);
    if (platform::NavigationController* nav = navigationController())
        m_savedNavigationbarTintColor = nav->navigationBar()->tintColor();
    // Paired with the removal in viewWillDisappear, so a page covered by another screen gets no
    // bridge messages and has them again on return.
    if (m_messageHandler)
        m_messageHandler->ovrin_addAllScripsMessagHandle();
}

void OVRINWebViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillDisappear(animated);
    // Puts back the bar's tint found on appearing, should anything have changed it since.
    if (platform::NavigationController* nav = navigationController();
        nav && m_savedNavigationbarTintColor.isValid() && nav->navigationBar()->tintColor() != m_savedNavigationbarTintColor)
        nav->navigationBar()->setTintColor(m_savedNavigationbarTintColor);
    // closeAction removes the handlers too, so this can be the second removal in a row for the
    // same page.
    if (m_messageHandler)
        m_messageHandler->ovrin_removeAllScripsMessageHandler();
}

// Creates the bar on first use and may return null: before the view is loaded, and for good once
// the bar has been released. Callers must check the result.
platform::ProgressBar* OVRINWebViewControllerzqv::progressView() {
    if (!m_progressView && !m_progressReleased && isViewLoaded()) {
        m_progressView = new platform::ProgressBar(view());
        m_progressView->setObjectName(QStringLiteral("webProgress"));
        m_progressView->setProgressTintColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
        m_progressView->setTrackTintColor(Qt::transparent);
        m_progressView->setGeometry(0, 0, view()->width(), kWebProgressHeight);
        m_progressView->hide();
    }
    return m_progressView;
}

void OVRINWebViewControllerzqv::releaseProgressView() {
    // Set even when no bar exists yet, so that progressView() cannot create one afterwards.
    // Nothing clears it, which limits the bar to the first load.
    m_progressReleased = true;
    if (m_progressView) {
        m_progressView->hide();
        // Deletion waits for the event loop, as this can run inside a web view callback; the
        // pointer is cleared at once so that no one uses the bar in between. A second call does
        // nothing more.
        m_progressView->deleteLater();
        m_progressView = nullptr;
    }
}

// ---- loading -----------------------------------------------------------------------------------

void OVRINWebViewControllerzqv::loadUrl(const QUrl& url, const QString& title) {
    // A refused address leaves the title, m_url and the document on show as they were.
    if (!url.isValid() || url.isEmpty()) {
        auto* alert = OVRINAlertViewzqv::viewWithTitle(
            QString(), NSLocalizedString(QStringLiteral("Msg_Failed")),
            {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
        alert->showAlertViewStyleOnParentController(this);
        return;
    }
    setScreenTitle(title);
    // Stored before the web view is checked: called ahead of viewDidLoad, this only records the
    // address, and viewDidLoad loads it later in preference to any HTML text.
    m_url = url;
    if (m_webView)
        m_webView->load(url);
}

// Turns a null title into an empty but non-null string, so callers never receive a null one.
QString OVRINWebViewControllerzqv::screenTitle() { return title().isNull() ? QString(QLatin1String("")) : title(); }

void OVRINWebViewControllerzqv::setScreenTitle(const QString& title) { setTitle(title); }

void OVRINWebViewControllerzqv::didFinishNavigation(platform::WebView&) { releaseProgressView(); }

void OVRINWebViewControllerzqv::didFailNavigation(platform::WebView&, bool committed) {
    // A load that fails before it is committed has not replaced the document on show, so the bar
    // is kept for the next attempt.
    if (!committed)
        return;
    releaseProgressView();
    ovrin_dismissLoadingView(view());
}

// The page's rendering process has ended and its content with it; reloading brings the document
// back instead of leaving a blank area.
void OVRINWebViewControllerzqv::webContentProcessDidTerminate(platform::WebView& webView) { webView.reload(); }

const QStringList& OVRINWebViewControllerzqv::systemLinkPrefixes() {
    static const QStringList prefixes{
        QStringLiteral("tel:"),           QStringLiteral("mailto:"),
        QStringLiteral("itms-appss://itunes.apple.com"), QStringLiteral("itms-appss://apps.apple.com"),
        QStringLiteral("paytmmp://upi"),  QStringLiteral("phonepe://upi"),
        QStringLiteral("gpay://upi"),     QStringLiteral("mobikwik://upi"),
        QStringLiteral("upi://pay"),
    };
    return prefixes;
}

platform::NavigationActionPolicy OVRINWebViewControllerzqv::decidePolicyForNavigationAction(
    platform::WebView&, const platform::NavigationAction& action) {
    const QString text = action.url.toString(QUrl::FullyEncoded);
    for (const QString& prefix : systemLinkPrefixes()) {
        if (!text.startsWith(prefix))
            continue;
        platform::ExternalApps& apps = platform::ExternalApps::shared();
        // When an app takes the link, Cancel keeps the web view from loading it as well. When none
        // can, the loop ends and the link is allowed, which leaves it to the web view like any
        // other address.
        if (apps.canOpenURL(action.url)) {
            apps.openURL(action.url);
            return platform::NavigationActionPolicy::Cancel;
        }
        break;
    }
    return platform::NavigationActionPolicy::Allow;
}

// ---- back and close ------------------------------------------------------------------------------

bool OVRINWebViewControllerzqv::navigationShouldPopOnBackButton() {
    // One step of web history per press: after visiting A, B and C, two presses return to A and
    // the third leaves the screen.
    if (m_webView && m_webView->canGoBack()) {
        m_webView->goBack();
        return false;
    }
    // Takes the focus from a field still being edited before the screen goes away.
    if (QWidget* focused = view()->focusWidget())
        focused->clearFocus();
    QPointer<platform::NavigationController> nav = navigationController();
    // The pop is put off until this call has returned, since the navigation controller is still
    // asking whether it may pop. The lambda holds the controller and not the page, which the pop
    // may destroy; as the timer's context, a destroyed controller also cancels the call.
    QTimer::singleShot(0, nav, [nav] { nav->popViewController(true); });
    return false;
}

void OVRINWebViewControllerzqv::closeAction() {
    if (m_messageHandler)
        m_messageHandler->ovrin_removeAllScripsMessageHandler();
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    QList<platform::ViewController::Ptr> stack = nav->viewControllers();
    // Takes the page out wherever it stands, not just from the top: [home, web, detail] becomes
    // [home, detail]. A plain pop would remove the wrong screen in that case.
    stack.removeIf([this](const platform::ViewController::Ptr& c) { return c.get() == this; });
    // May release the last reference to this page, so nothing after it may use a member.
    nav->setViewControllers(stack, false);
}

// ---- session and account -----------------------------------------------------------------------

void OVRINWebViewControllerzqv::ovrin_onLoginChanged() {
    if (!m_webView)
        return;
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    // Signed out, the page's function still runs, with an empty string as its token; that is how
    // the page learns of a logout.
    const QString token = session.isLogin() ? session.token() : QString(QLatin1String(""));
    const QString script = web_bridge::guardedCallScript(QStringLiteral("onLoginChanged"),
                                                         web_bridge::scriptStringLiteral(token));
    // The script is empty when the settings give no web domain the bridge accepts, and then
    // nothing is run.
    if (!script.isEmpty())
        m_webView->evaluateJavaScript(script);
}

void OVRINWebViewControllerzqv::ovrin_onAccountChanged() {
    if (!m_webView)
        return;
    const std::optional<CurrentAccount> account = currentAccount();
    // The compact JSON is itself a script expression, so the page's function receives an object
    // and not a string. Without an account it is
    // {"accountId":"","accountType":"","underReview":false}, with all three keys still present.
    const QJsonObject object{{QStringLiteral("accountId"), account ? account->accountId : QStringLiteral("")},
                             {QStringLiteral("accountType"), account ? account->accountType : QStringLiteral("")},
                             {QStringLiteral("underReview"), account && account->underReview}};
    const QString script = web_bridge::guardedCallScript(
        QStringLiteral("onAccountChanged"), QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    if (!script.isEmpty())
        m_webView->evaluateJavaScript(script);
}

// ---- messages and panels --------------------------------------------------------------------------

void OVRINWebViewControllerzqv::userContentControllerDidReceiveScriptMessage(const platform::ScriptMessage& message) {
    // The bridge's handler has already dealt with the message when the block receives it.
    if (m_messageHandler)
        m_messageHandler->ovrin_handleMessageScirptMessage(message);
    if (didReceiveScriptMessageBlock)
        didReceiveScriptMessageBlock(message);
}

void OVRINWebViewControllerzqv::runJavaScriptAlertPanel(platform::WebView&, const QString& message,
                                                        std::function<void()> completion) {
    // The page's script waits for the completion, so it has to run on both paths: from the button
    // when the pop-up is shown, or directly below when it is not.
    auto* alert = new platform::AlertView(QString(), message);
    alert->addAction(NSLocalizedString(QStringLiteral("Btn_IKnow")), platform::AlertView::ActionStyle::Cancel, completion);
    if (!presentWebPanel(*this, alert))
        completion();
}

void OVRINWebViewControllerzqv::runJavaScriptConfirmPanel(platform::WebView&, const QString& message,
                                                          std::function<void(bool)> completion) {
    auto* alert = new platform::AlertView(QString(), message);
    alert->addAction(NSLocalizedString(QStringLiteral("Btn_Cancel")), platform::AlertView::ActionStyle::Cancel,
                     [completion] { completion(false); });
    alert->addAction(NSLocalizedString(QStringLiteral("Btn_Confirm")), platform::AlertView::ActionStyle::Default,
                     [completion] { completion(true); });
    // A question the user never saw counts as declined, so the page does not go ahead on an answer
    // nobody gave.
    if (!presentWebPanel(*this, alert))
        completion(false);
}

void OVRINWebViewControllerzqv::runJavaScriptTextInputPanel(platform::WebView&, const QString& prompt,
                                                            const QString& defaultText,
                                                            std::function<void(const QString&)> completion) {
    auto* alert = new platform::AlertView(QStringLiteral(""), QString());
    // The prompt serves as the field's placeholder, and the pop-up has no title or message of its
    // own.
    platform::TextField* field = alert->addTextField();
    field->setText(defaultText);
    field->setPlaceholder(prompt);
    // The pop-up is gone when its button's handler runs: the text is kept as it is typed.
    auto text = std::make_shared<QString>(defaultText.isNull() ? QString(QLatin1String("")) : defaultText);
    // The text is shared by both lambdas, so the button's handler reads the last edit without the
    // field. It starts as the default, which is therefore the answer if nothing is typed.
    field->addAction(platform::ControlEvent::EditingChanged, [text, field] { *text = field->text(); });
    alert->addAction(NSLocalizedString(QStringLiteral("Btn_Confirm")), platform::AlertView::ActionStyle::Cancel,
                     [completion, text] { completion(*text); });
    // A null string marks a prompt that was never shown; confirming an emptied field gives an
    // empty, non-null text through the shared copy.
    if (!presentWebPanel(*this, alert))
        completion(QString());
}

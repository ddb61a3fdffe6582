#include "platform/web/WebView.h"

#include "platform/core/Guarded.h"
#include "platform/core/Log.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>

namespace platform {

namespace {

// The page's side of the message handlers, in the page's own script world of the main
// frame: window.webkit.messageHandlers.NAME.postMessage(body) sends the name and the body
// as JSON text to the app's script world of the same document as a DOM event.
const char* const kWebViewPageShim = R"JS(
(function () {
  'use strict';
  if (window.webkit && window.webkit.messageHandlers) return;
  var handlers = {};
  function post(name, body) {
    var text;
    try { text = JSON.stringify(body === undefined ? null : body); } catch (e) { text = 'null'; }
    if (typeof text !== 'string') text = 'null';
    document.dispatchEvent(new CustomEvent('ovrin-script-message', { detail: JSON.stringify([name, text]) }));
  }
  var messageHandlers = new Proxy({}, {
    get: function (target, name) {
      if (typeof name !== 'string') return undefined;
      if (!handlers[name]) handlers[name] = Object.freeze({ postMessage: function (body) { post(name, body); } });
      return handlers[name];
    }
  });
  Object.defineProperty(window, 'webkit', { value: Object.freeze({ messageHandlers: messageHandlers }) });
})();
)JS";

// The app's side, in a script world of its own that the page's scripts cannot reach:
// passes each message on through the web channel with the document's real address.
const char* const kWebViewAppShim = R"JS(
(function () {
  'use strict';
  var pending = [];
  var bridge = null;
  function send(message) { bridge.post(message[0], message[1], window.location.href); }
  document.addEventListener('ovrin-script-message', function (event) {
    if (typeof event.detail !== 'string') return;
    var message;
    try { message = JSON.parse(event.detail); } catch (e) { return; }
    if (!Array.isArray(message) || message.length !== 2 ||
        typeof message[0] !== 'string' || typeof message[1] !== 'string') return;
    if (bridge) send(message); else pending.push(message);
  }, true);
  new QWebChannel(qt.webChannelTransport, function (channel) {
    bridge = channel.objects.ovrinScriptMessages;
    pending.forEach(send);
    pending = [];
  });
})();
)JS";

QString webChannelLibrary() {
    static const QString source = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        if (!file.open(QIODevice::ReadOnly)) {
            Log::error(QStringLiteral("web"), QStringLiteral("the web channel's script is missing"));
            return QString();
        }
        return QString::fromUtf8(file.readAll());
    }();
    return source;
}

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
Answer waitForPanel(QObject* view, Answer unanswered, Start start) {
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

} // namespace

WebView::WebView(QWidget* parent) : View(parent) {
    m_contentController = new WebUserContentController(this);
    if (WebEngineModule* engine = webEngineModule()) {
        m_surface = engine->createSurface(*this, this);
        installBridgeScripts();
        m_surface->widget()->setGeometry(rect());
    }
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (m_loading)
            stopLoading();
    });
}

WebView::~WebView() {
    m_surface.reset();
}

void WebView::installBridgeScripts() {
    m_surface->addDocumentScript(QStringLiteral("ovrin-page-shim"), QString::fromUtf8(kWebViewPageShim), true);
    m_surface->addDocumentScript(QStringLiteral("ovrin-app-shim"), webChannelLibrary() + QString::fromUtf8(kWebViewAppShim),
                                 false);
}

void WebView::engineUrlChanged(const QUrl& url) {
    updateHistoryState();
    emit urlChanged(url);
}

void WebView::engineLoadStarted() {
    if (!m_loading) {
        m_loading = true;
        emit loadingChanged(true);
    }
    setProgress(0.1);
}

void WebView::engineLoadProgressed(int percent) {
    if (m_loading)
        setProgress(qBound(0.1, percent / 100.0, 1.0));
}

void WebView::engineLoadFinished(bool ok, bool committed) {
    m_timeout.stop();
    setProgress(1.0);
    if (m_loading) {
        m_loading = false;
        emit loadingChanged(false);
    }
    updateHistoryState();
    if (WebNavigationDelegate* delegate = navigationDelegate()) {
        if (ok)
            delegate->didFinishNavigation(*this);
        else
            delegate->didFailNavigation(*this, committed);
    }
}

void WebView::engineProcessTerminated() {
    if (WebNavigationDelegate* delegate = navigationDelegate())
        delegate->webContentProcessDidTerminate(*this);
}

bool WebView::engineAcceptsNavigation(const QUrl& url, bool isMainFrame) {
    WebNavigationDelegate* delegate = navigationDelegate();
    return !delegate || delegate->decidePolicyForNavigationAction(*this, {url, isMainFrame}) == NavigationActionPolicy::Allow;
}

void WebView::engineAlert(const QString& message) {
    WebUIDelegate* ui = uiDelegate();
    if (!ui)
        return;
    waitForPanel<bool>(this, false, [&](const std::shared_ptr<PanelWait<bool>>& wait) {
        ui->runJavaScriptAlertPanel(*this, message, [wait] { wait->finish(true); });
    });
}

bool WebView::engineConfirm(const QString& message) {
    WebUIDelegate* ui = uiDelegate();
    if (!ui)
        return false;
    return waitForPanel<bool>(this, false, [&](const std::shared_ptr<PanelWait<bool>>& wait) {
        ui->runJavaScriptConfirmPanel(*this, message, [wait](bool ok) { wait->finish(ok); });
    });
}

std::optional<QString> WebView::enginePrompt(const QString& message, const QString& defaultValue) {
    WebUIDelegate* ui = uiDelegate();
    if (!ui)
        return std::nullopt;
    const QString text = waitForPanel<QString>(this, QString(), [&](const std::shared_ptr<PanelWait<QString>>& wait) {
        ui->runJavaScriptTextInputPanel(*this, message, defaultValue,
                                        [wait](const QString& answer) { wait->finish(answer); });
    });
    if (text.isNull())
        return std::nullopt;
    return text;
}

void WebView::engineScriptError(const QString& text) { Log::info(QStringLiteral("web"), text); }

void WebView::load(const QUrl& url, std::chrono::milliseconds timeout) {
    if (!m_surface)
        return;
    m_surface->load(url);
    m_timeout.start(timeout);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
    m_timeout.stop();
    if (m_surface)
        m_surface->setHtml(html, baseUrl);
}

void WebView::reload() {
    if (m_surface)
        m_surface->reload();
}

void WebView::stopLoading() {
    if (m_surface)
        m_surface->stop();
}

void WebView::goBack() {
    if (m_surface)
        m_surface->back();
}

void WebView::goForward() {
    if (m_surface)
        m_surface->forward();
}

QUrl WebView::url() const { return m_surface ? m_surface->url() : QUrl(); }

QString WebView::title() const { return m_surface ? m_surface->title() : QString(); }

bool WebView::canGoBack() const { return m_surface && m_surface->canGoBack(); }

bool WebView::canGoForward() const { return m_surface && m_surface->canGoForward(); }

void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> done) {
    if (!m_surface) {
        if (done)
            done(QVariant());
        return;
    }
    if (!done) {
        m_surface->runJavaScript(script, {});
        return;
    }
    m_surface->runJavaScript(script, guarded(this, [done = std::move(done)](const QVariant& result) { done(result); }));
}

void WebView::setPageBackgroundColor(const QColor& color) {
    if (m_surface)
        m_surface->setBackgroundColor(color);
}

void WebView::layoutSubviews() {
    View::layoutSubviews();
    if (m_surface)
        m_surface->widget()->setGeometry(rect());
}

void WebView::updateHistoryState() {
    const bool back = canGoBack();
    const bool forward = canGoForward();
    if (back != m_canGoBack) {
        m_canGoBack = back;
        emit canGoBackChanged(back);
    }
    if (forward != m_canGoForward) {
        m_canGoForward = forward;
        emit canGoForwardChanged(forward);
    }
}

void WebView::setProgress(double progress) {
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit estimatedProgressChanged(progress);
}

} // namespace platform

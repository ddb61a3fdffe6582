#include "platform/web/WebView.h"

#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/web/WebContext.h"
#include "platform/web/WebPage.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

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

QWebEngineScript webViewScript(const QString& name, const QString& source, quint32 world) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    script.setWorldId(world);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    return script;
}

} // namespace

WebView::WebView(QWidget* parent) : View(parent) {
    m_contentController = new WebUserContentController(this);
    m_page = new WebPage(&WebContext::profile(), this);
    m_channel = new QWebChannel(this);
    m_channel->registerObject(QStringLiteral("ovrinScriptMessages"), m_contentController);
    m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
    installBridgeScripts();

    m_engineView = new QWebEngineView(this);
    m_engineView->setPage(m_page);
    m_engineView->setGeometry(rect());

    connect(m_page, &QWebEnginePage::titleChanged, this, &WebView::titleChanged);
    connect(m_page, &QWebEnginePage::urlChanged, this, [this](const QUrl& url) {
        updateHistoryState();
        emit urlChanged(url);
    });
    connect(m_page, &QWebEnginePage::loadProgress, this, [this](int percent) { loadProgressed(percent); });
    connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            loadStarted();
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            loadFinished(true);
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
        case QWebEngineLoadingInfo::LoadFailedStatus: {
            const bool committed = m_page->url() == info.url();
            loadFinished(false);
            if (WebNavigationDelegate* delegate = navigationDelegate())
                delegate->didFailNavigation(*this, committed);
            break;
        }
        }
    });
    connect(m_page, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                if (WebNavigationDelegate* delegate = navigationDelegate())
                    delegate->webContentProcessDidTerminate(*this);
            });

    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        if (m_loading)
            stopLoading();
    });
}

WebView::~WebView() {
    // The engine's view goes before its page, and the page before the profile.
    delete m_engineView;
    m_engineView = nullptr;
    delete m_page;
    m_page = nullptr;
}

void WebView::installBridgeScripts() {
    QWebEngineScriptCollection& scripts = m_page->scripts();
    scripts.insert(webViewScript(QStringLiteral("ovrin-page-shim"), QString::fromUtf8(kWebViewPageShim),
                                 QWebEngineScript::MainWorld));
    scripts.insert(webViewScript(QStringLiteral("ovrin-app-shim"),
                                 webChannelLibrary() + QString::fromUtf8(kWebViewAppShim),
                                 QWebEngineScript::ApplicationWorld));
}

void WebView::load(const QUrl& url, std::chrono::milliseconds timeout) {
    m_page->load(url);
    m_timeout.start(timeout);
}

void WebView::loadHTMLString(const QString& html, const QUrl& baseUrl) {
    m_timeout.stop();
    m_page->setHtml(html, baseUrl);
}

void WebView::reload() { m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache); }

void WebView::stopLoading() { m_page->triggerAction(QWebEnginePage::Stop); }

void WebView::goBack() { m_page->triggerAction(QWebEnginePage::Back); }

void WebView::goForward() { m_page->triggerAction(QWebEnginePage::Forward); }

QUrl WebView::url() const { return m_page->url(); }

QString WebView::title() const { return m_page->title(); }

bool WebView::canGoBack() const { return m_page->history()->canGoBack(); }

bool WebView::canGoForward() const { return m_page->history()->canGoForward(); }

void WebView::evaluateJavaScript(const QString& script, std::function<void(const QVariant&)> done) {
    if (!done) {
        m_page->runJavaScript(script, QWebEngineScript::MainWorld);
        return;
    }
    m_page->runJavaScript(script, QWebEngineScript::MainWorld,
                          guarded(this, [done = std::move(done)](const QVariant& result) { done(result); }));
}

void WebView::setPageBackgroundColor(const QColor& color) { m_page->setBackgroundColor(color); }

void WebView::layoutSubviews() {
    View::layoutSubviews();
    if (m_engineView)
        m_engineView->setGeometry(rect());
}

void WebView::loadStarted() {
    if (!m_loading) {
        m_loading = true;
        emit loadingChanged(true);
    }
    setProgress(0.1);
}

void WebView::loadProgressed(int percent) {
    if (m_loading)
        setProgress(qBound(0.1, percent / 100.0, 1.0));
}

void WebView::loadFinished(bool ok) {
    m_timeout.stop();
    setProgress(1.0);
    if (m_loading) {
        m_loading = false;
        emit loadingChanged(false);
    }
    updateHistoryState();
    if (ok) {
        if (WebNavigationDelegate* delegate = navigationDelegate())
            delegate->didFinishNavigation(*this);
    }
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

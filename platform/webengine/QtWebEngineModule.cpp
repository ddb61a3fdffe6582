// The web engine module: pages on Qt WebEngine for the app's web views (see
// platform/web/WebEngineModule.h).

#include "platform/web/WebEngineModule.h"
#include "platform/webengine/WebEnginePage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

// Qt WebEngine's own set-up for a program that has its application object already: it
// makes the OpenGL context all windows share, which the engine's compositor needs. A
// program linking the engine runs it before its application object is made; this module
// is loaded later and runs it before the first profile. (Qt's, exported by the engine's
// library without a public header.)
namespace QtWebEngineCore {
Q_DECL_IMPORT void initialize();
}

namespace platform {

namespace {

// The phone's back keys (Escape, Alt+Left) leave the page as on any other screen, also
// while a field of the page has the focus, where the engine keeps every key to itself:
// they go to the window first, and to the page only when there is nothing to go back to.
class WebBackKeyFilter : public QObject {
public:
    explicit WebBackKeyFilter(QWidget* view) : QObject(view), m_view(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || m_forwarding)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
        const bool altLeft = key->key() == Qt::Key_Left && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
        auto* widget = qobject_cast<QWidget*>(watched);
        if ((!escape && !altLeft) || !widget || !m_view || !m_view->isAncestorOf(widget))
            return false;
        QWidget* top = m_view->window();
        if (!top || top == m_view)
            return false;
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers());
        copy.setAccepted(false);
        m_forwarding = true;
        QCoreApplication::sendEvent(top, &copy);
        m_forwarding = false;
        return copy.isAccepted();
    }

private:
    QPointer<QWidget> m_view;
    bool m_forwarding = false;
};

class QtWebEngineSurface : public WebEngineSurface {
public:
    QtWebEngineSurface(QWebEngineProfile& profile, WebEngineHost& host, QWidget* parent) {
        m_page = new WebEnginePage(&profile, host, nullptr);
        m_channel = new QWebChannel(m_page);
        m_channel->registerObject(QStringLiteral("ovrinScriptMessages"), host.scriptMessageReceiver());
        m_page->setWebChannel(m_channel, QWebEngineScript::ApplicationWorld);
        m_view = new QWebEngineView(parent);
        m_view->setPage(m_page);
        // The engine's own widgets inside the view take the keys: the filter sees them first.
        QCoreApplication::instance()->installEventFilter(new WebBackKeyFilter(m_view));

        WebEngineHost* h = &host;
        QObject::connect(m_page, &QWebEnginePage::titleChanged, m_page, [h](const QString& title) {
            h->engineTitleChanged(title);
        });
        QObject::connect(m_page, &QWebEnginePage::urlChanged, m_page, [h](const QUrl& url) { h->engineUrlChanged(url); });
        QObject::connect(m_page, &QWebEnginePage::loadProgress, m_page, [h](int percent) { h->engineLoadProgressed(percent); });
        QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_page, [h, page = m_page](const QWebEngineLoadingInfo& info) {
            switch (info.status()) {
            case QWebEngineLoadingInfo::LoadStartedStatus:
                h->engineLoadStarted();
                break;
            case QWebEngineLoadingInfo::LoadSucceededStatus:
                h->engineLoadFinished(true, true);
                break;
            case QWebEngineLoadingInfo::LoadStoppedStatus:
            case QWebEngineLoadingInfo::LoadFailedStatus:
                h->engineLoadFinished(false, page->url() == info.url());
                break;
            }
        });
        QObject::connect(m_page, &QWebEnginePage::renderProcessTerminated, m_page,
                         [h](QWebEnginePage::RenderProcessTerminationStatus, int) { h->engineProcessTerminated(); });
    }

    ~QtWebEngineSurface() override {
        // The engine's view goes before its page, and the page before the profile.
        m_page->forgetHost();
        delete m_view;
        delete m_page;
    }

    QWidget* widget() override { return m_view; }

    void addDocumentScript(const QString& name, const QString& source, bool pageWorld) override {
        QWebEngineScript script;
        script.setName(name);
        script.setSourceCode(source);
        script.setWorldId(pageWorld ? QWebEngineScript::MainWorld : QWebEngineScript::ApplicationWorld);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setRunsOnSubFrames(false);
        m_page->scripts().insert(script);
    }

    void load(const QUrl& url) override { m_page->load(url); }
    void setHtml(const QString& html, const QUrl& baseUrl) override { m_page->setHtml(html, baseUrl); }
    void reload() override { m_page->triggerAction(QWebEnginePage::ReloadAndBypassCache); }
    void stop() override { m_page->triggerAction(QWebEnginePage::Stop); }
    void back() override { m_page->triggerAction(QWebEnginePage::Back); }
    void forward() override { m_page->triggerAction(QWebEnginePage::Forward); }
    QUrl url() const override { return m_page->url(); }
    QString title() const override { return m_page->title(); }
    bool canGoBack() const override { return m_page->history()->canGoBack(); }
    bool canGoForward() const override { return m_page->history()->canGoForward(); }

    void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) override {
        if (!done)
            m_page->runJavaScript(script, QWebEngineScript::MainWorld);
        else
            m_page->runJavaScript(script, QWebEngineScript::MainWorld, std::move(done));
    }

    void setBackgroundColor(const QColor& color) override { m_page->setBackgroundColor(color); }

private:
    WebEnginePage* m_page = nullptr;
    QWebChannel* m_channel = nullptr;
    QWebEngineView* m_view = nullptr;
};

class QtWebEngineModule : public WebEngineModule {
public:
    void prepareProfile(const QString& storageFolder) override {
        if (m_profile)
            return;
        QtWebEngineCore::initialize();
        // Owned by the application object, so it goes after every page, which it must outlive.
        if (storageFolder.isEmpty()) {
            m_profile = new QWebEngineProfile(QCoreApplication::instance());
        } else {
            m_profile = new QWebEngineProfile(QStringLiteral("ovrin"), QCoreApplication::instance());
            m_profile->setPersistentStoragePath(storageFolder);
            m_profile->setCachePath(storageFolder + QStringLiteral("/cache"));
            m_profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        }
        m_defaultUserAgent = m_profile->httpUserAgent();
    }

    std::unique_ptr<WebEngineSurface> createSurface(WebEngineHost& host, QWidget* parent) override {
        Q_ASSERT(m_profile);
        return std::make_unique<QtWebEngineSurface>(*m_profile, host, parent);
    }

    QString defaultUserAgent() override { return m_defaultUserAgent; }
    QString userAgent() override { return m_profile ? m_profile->httpUserAgent() : QString(); }
    void setUserAgent(const QString& userAgent) override {
        if (m_profile)
            m_profile->setHttpUserAgent(userAgent.isEmpty() ? m_defaultUserAgent : userAgent);
    }

private:
    QWebEngineProfile* m_profile = nullptr;
    QString m_defaultUserAgent;
};

} // namespace

} // namespace platform

extern "C" Q_DECL_EXPORT platform::WebEngineModule* ovrinWebEngineModule() {
    static platform::QtWebEngineModule module;
    return &module;
}

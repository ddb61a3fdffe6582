#pragma once

// The web engine lives in a module of its own (ovrin_web_engine), loaded when the first
// web view is made or the engine is first asked something: its libraries and their set-up
// are far the largest part of what the app would otherwise load before its first screen.
// These interfaces are all the app and the module know of each other; the module answers
// webEngineModule() below with its one WebEngineModule. Main thread only.

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class QWidget;

namespace platform {

// What the engine's page tells and asks the view that shows it.
class WebEngineHost {
public:
    virtual ~WebEngineHost() = default;
    // The object whose post(name, body, frameUrl) slot the pages' messages reach through
    // the web channel.
    virtual QObject* scriptMessageReceiver() = 0;
    virtual void engineTitleChanged(const QString& title) = 0;
    virtual void engineUrlChanged(const QUrl& url) = 0;
    virtual void engineLoadStarted() = 0;
    virtual void engineLoadProgressed(int percent) = 0;
    // `committed`: for a failed load, whether its address had become the page's.
    virtual void engineLoadFinished(bool ok, bool committed) = 0;
    virtual void engineProcessTerminated() = 0;
    virtual bool engineAcceptsNavigation(const QUrl& url, bool isMainFrame) = 0;
    // The page's script panels; each returns once answered (or the view is gone, which may
    // happen meanwhile: the page touches its host no more after that).
    virtual void engineAlert(const QString& message) = 0;
    virtual bool engineConfirm(const QString& message) = 0;
    virtual std::optional<QString> enginePrompt(const QString& message, const QString& defaultValue) = 0;
    virtual void engineScriptError(const QString& text) = 0;
};

// One page of the engine with its widget, made for a host.
class WebEngineSurface {
public:
    virtual ~WebEngineSurface() = default;
    virtual QWidget* widget() = 0;
    // The page runs the script at its creation, in the page's world (true) or in the
    // app's own world, which the page's scripts cannot reach (false); the app's world has
    // the web channel's qt.webChannelTransport.
    virtual void addDocumentScript(const QString& name, const QString& source, bool pageWorld) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;
    // In the page's world; `done` (when given) receives the value.
    virtual void runJavaScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
};

class WebEngineModule {
public:
    virtual ~WebEngineModule() = default;
    // The profile every page shares, made on first use: kept in the folder, or in memory
    // when the folder is empty. Later calls change nothing.
    virtual void prepareProfile(const QString& storageFolder) = 0;
    virtual std::unique_ptr<WebEngineSurface> createSurface(WebEngineHost& host, QWidget* parent) = 0;
    virtual QString defaultUserAgent() = 0;
    virtual QString userAgent() = 0;
    virtual void setUserAgent(const QString& userAgent) = 0;
};

// The loaded module with its profile prepared, or null (logged once) when it cannot be
// loaded.
WebEngineModule* webEngineModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::WebEngineModule* ovrinWebEngineModule();

/*
 * Runs the app's delegate inside the test process, drives its window with a ScreenDriver and talks
 * to the local back end over HTTP. launch() creates the delegate first and the driver once the
 * window has its tab bar; shutDown() drops them in the opposite order. Lookups search the widget
 * tree and keep what a touch at the widget's centre would hit. Gestures act on such a widget and
 * then settle(), so the next lookup sees their result. Back-end calls block in an event loop of
 * their own, and notes pass between launches through a JSON file.
 */
#include "tests/shell/roads/RoadApp.h"

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/TextField.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <typeinfo>

namespace roads {

namespace {

using platform::WidgetFinder;

// The folder is asked for on each call, so notes follow the one launch() sets from
// OVRIN_ROAD_DATA; a note written before launch() goes to whichever folder is in force then.
QString notesPath() {
    return platform::AppPaths::dataDir() + QStringLiteral("/road-notes.json");
}

// A file that is absent or does not parse gives an empty object, so a road's first launch starts
// with no notes.
QJsonObject readNotes() {
    QFile file(notesPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A call on the local back end's ports, waited for; the envelope's data.
QJsonValue callJson(const QUrl& url, const QByteArray& method, const QJsonObject& args, const QString& token = {},
                    const QString& language = {}) {
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // The device header the app sends, with its language.
    if (!language.isEmpty())
        request.setRawHeader("GeneralParam", QJsonDocument(QJsonObject{{QStringLiteral("appType"), QStringLiteral("OVRIN")},
                                                                        {QStringLiteral("locale"), language}})
                                                 .toJson(QJsonDocument::Compact));
    // A reply that stalls for ten seconds is aborted and still emits finished, so the loop below
    // ends and the caller gets an undefined value.
    request.setTransferTimeout(10000);
    // Empty args send no body at all, not "{}".
    const QByteArray body = args.isEmpty() ? QByteArray() : QJsonDocument(args).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit the signal again, and exec() would then
    // never return. While it waits, the loop also runs the app's own timers and events, so the
    // window may change during a call.
    if (!reply->isFinished())
        loop.exec();
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    const bool failed = reply->error() != QNetworkReply::NoError;
    reply->deleteLater();
    // An HTTP error status counts as failed too. An answer without "data" also comes back
    // undefined, so callers cannot tell it from a failed call.
    if (failed || !answer.isObject())
        return QJsonValue(QJsonValue::Undefined);
    return answer.object().value(QStringLiteral("data"));
}

} // namespace

// ---- the composition ---------------------------------------------------------------------

RoadApp::RoadApp() = default;

RoadApp::~RoadApp() {
    shutDown();
}

bool RoadApp::launch() {
    // The folder is set before the delegate exists, so that the start-up already works on the
    // road's own data.
    const QString data = qEnvironmentVariable("OVRIN_ROAD_DATA");
    if (!data.isEmpty())
        platform::AppPaths::setDataDir(data);
    // Pages change at once instead of sliding: what a user sees at the end is the same.
    platform::Animations::setEnabled(false);
    // What main does around the delegate, as far as an offscreen window has it.
    platform::AppState::shared().becomeActive();
    m_delegate = std::make_unique<ShellAppDelegate>();
    // After a false return the delegate stays but there is no driver: reachable() then finds
    // nothing, and shutDown() still ends the delegate.
    if (!m_delegate->didFinishLaunchingWithOptions({}))
        return false;
    platform::AppState::shared().finishLaunching();
    // The tab bar shows at once; the start services (the route table among them) follow
    // the keychain's answer.
    if (!waitFor([this] { return root() != nullptr && m_delegate->isRunning(); }, 20000))
        return false;
    // The driver is built on the window, so it has to wait until the window stands.
    m_driver = std::make_unique<platform::ScreenDriver>(window());
    settle();
    return true;
}

// May be called again, or after a launch that failed: without a delegate it does nothing, which
// lets the destructor call it every time.
void RoadApp::shutDown() {
    if (!m_delegate)
        return;
    // The driver goes first because it works on the window that the delegate gives out.
    m_driver.reset();
    // As the app's end does.
    m_delegate->applicationWillTerminate();
    m_delegate.reset();
    settle();
}

platform::Window* RoadApp::window() const {
    return m_delegate ? m_delegate->window() : nullptr;
}

// Null until the window's root controller is the tab bar's; launch() polls for exactly this.
OVRINRootViewControllerzqv* RoadApp::root() const {
    platform::Window* w = window();
    return w ? dynamic_cast<OVRINRootViewControllerzqv*>(w->rootViewController().get()) : nullptr;
}

// ---- what the window shows --------------------------------------------------------------

bool RoadApp::reachable(const QWidget* widget) const {
    if (!widget || !m_driver || !WidgetFinder::isShown(widget))
        return false;
    const QWidget* hit = m_driver->widgetAt(m_driver->centerOf(widget));
    if (!hit)
        return false;
    // The hit may be the widget, something inside it, or something that holds it, such as the
    // button around a label.
    return hit == widget || widget->isAncestorOf(hit) || hit->isAncestorOf(widget);
}

bool RoadApp::tappable(const QWidget* widget) const {
    if (reachable(widget))
        return true;
    if (!widget || !m_driver || !WidgetFinder::isShown(widget))
        return false;
    const QWidget* hit = m_driver->widgetAt(m_driver->centerOf(widget));
    if (!hit)
        return false;
    // A touch area laid over a title (a segment's button over its label) belongs to the
    // same small box; a pop-up or a dimming layer over the page lies in another branch far up.
    const QWidget* box = widget->parentWidget();
    // Looks at the parent and at most two boxes above it. With a label and a button side by side
    // in one box, the touch hits the button and the box holds both, so the label counts. The
    // window holds everything in it, so finding the hit only there proves nothing and gives false.
    for (int up = 0; box && up < 3; ++up, box = box->parentWidget()) {
        if (box->isAncestorOf(hit))
            return !box->isWindow();
    }
    return false;
}

QWidget* RoadApp::shown(const QString& text, bool contains) const {
    if (!window())
        return nullptr;
    const QList<QWidget*> all = WidgetFinder(window()).findAll(
        WidgetFinder::Role::Any, text, contains ? WidgetFinder::Match::Contains : WidgetFinder::Match::Exact);
    // Walked from the end, so that when a page and a pop-up over it both say "Confirm", the
    // pop-up's is taken.
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (tappable(*it))
            return *it;
    }
    return nullptr;
}

bool RoadApp::showsText(const QString& text, bool contains) const {
    if (shown(text, contains))
        return true;
    if (!window())
        return false;
    // A toast lets touches through to the page, so shown() misses it. Here it is enough that the
    // text or a box around it, below the window, is transparent to the mouse; whether something
    // covers it is not asked.
    for (QWidget* widget : WidgetFinder(window()).findAll(
             WidgetFinder::Role::Any, text, contains ? WidgetFinder::Match::Contains : WidgetFinder::Match::Exact)) {
        for (const QWidget* up = widget; up && !up->isWindow(); up = up->parentWidget()) {
            if (up->testAttribute(Qt::WA_TransparentForMouseEvents))
                return true;
        }
    }
    return false;
}

QStringList RoadApp::visibleTexts() const {
    QStringList texts;
    if (!window())
        return texts;
    // Line breaks and runs of blanks become one blank, the same form in which RoadLanguage keeps
    // its English texts.
    for (const QString& text : WidgetFinder(window()).visibleTexts())
        texts.append(text.simplified());
    return texts;
}

platform::ViewController* RoadApp::pageOnTop() const {
    return OVRINRouterzqv::currentViewController();
}

// The name comes from the meta-object, so a page class without Q_OBJECT would show its base's
// name. Steps compare it with literals such as "OVRINHomeViewControllerzqv".
QString RoadApp::pageOnTopName() const {
    platform::ViewController* page = pageOnTop();
    return page ? QString::fromLatin1(page->metaObject()->className()) : QStringLiteral("none");
}

// Climbs from the text's parent outwards and stops at the first box that holds a match, which
// keeps the result near the text. With no match close by, the climb goes on up to the window and
// may return something far away. The role travels as an int so that the header need not know
// WidgetFinder.
QWidget* RoadApp::beside(const QString& text, int role, bool untitled) const {
    QWidget* label = shown(text);
    for (QWidget* box = label ? label->parentWidget() : nullptr; box; box = box->parentWidget()) {
        QWidget* found = nullptr;
        for (QWidget* candidate : WidgetFinder(box).findAll(WidgetFinder::Role(role))) {
            if ((!untitled || WidgetFinder::textOf(candidate).isEmpty()) && reachable(candidate))
                found = candidate;
        }
        if (found)
            return found;
    }
    return nullptr;
}

QWidget* RoadApp::pictureButtonBeside(const QString& text) const {
    return beside(text, int(WidgetFinder::Role::Button), true);
}

QWidget* RoadApp::switchBeside(const QString& text) const {
    // The app's own switches are picture buttons.
    QWidget* found = beside(text, int(WidgetFinder::Role::Switch), false);
    // The picture button is tried only when no box, right up to the window, holds a platform
    // switch in reach.
    return found ? found : pictureButtonBeside(text);
}

// ---- a finger and a keyboard ------------------------------------------------------------

bool RoadApp::tap(const QString& text, bool contains, int waitMs) {
    QWidget* target = nullptr;
    // The text is looked up anew on each poll, as the page may still be building; the target, not
    // the wait's result, tells whether it was found.
    waitFor(
        [&] {
            target = shown(text, contains);
            return target != nullptr;
        },
        waitMs);
    if (!target) {
        ADD_FAILURE() << "nothing shows \"" << text.toStdString() << "\" on " << pageOnTopName().toStdString()
                      << "; it shows: " << visibleTexts().join(QStringLiteral(" | ")).toStdString();
        return false;
    }
    tap(target);
    return true;
}

void RoadApp::tap(QWidget* widget) {
    // A null widget is passed over without a failure, so a caller that needs the tap checks its
    // lookup first, as closeTheMarketsGuide() does.
    if (!widget || !m_driver)
        return;
    // A click on a window makes it the active one (a closed pop-up may have left none).
    if (QWidget* top = widget->window(); !top->isActiveWindow()) {
        top->activateWindow();
        settle();
    }
    m_driver->tap(widget);
    settle();
}

bool RoadApp::typeInto(const QString& placeholder, const QString& text) {
    platform::TextField* field = nullptr;
    waitFor(
        [&] {
            for (auto* candidate : window()->findChildren<platform::TextField*>()) {
                // Matching the current text as well lets a field that is already filled be found
                // by its content. The last match in reach wins.
                if ((candidate->placeholder() == placeholder || candidate->text() == placeholder) &&
                    reachable(candidate))
                    field = candidate;
            }
            return field != nullptr;
        },
        10000);
    if (!field) {
        ADD_FAILURE() << "no input shows \"" << placeholder.toStdString() << "\" on " << pageOnTopName().toStdString();
        return false;
    }
    // The tap comes first because type() writes to whatever keypad or focus it brings up. With an
    // empty text the field is only tapped.
    tap(field);
    if (!text.isEmpty())
        type(text);
    return true;
}

void RoadApp::type(const QString& text) {
    QWidget* keypad = platform::Keyboard::shared().currentInputView();
    if (keypad && WidgetFinder::isShown(keypad)) {
        // The app's own keypad: a key for each character, as the finger finds it.
        for (const QChar c : text) {
            // Each character is a search and a tap of its own: "0.05" taps 0, then the point, then
            // 0, then 5. A missing key stops the typing, and the characters before it stay typed.
            QWidget* key = nullptr;
            for (QWidget* candidate : WidgetFinder(keypad).findAll(WidgetFinder::Role::Any, QString(c))) {
                if (reachable(candidate))
                    key = candidate;
            }
            if (!key) {
                ADD_FAILURE() << "the keypad shows no key " << QString(c).toStdString();
                return;
            }
            tap(key);
        }
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        ADD_FAILURE() << "nothing has the focus to type \"" << text.toStdString() << "\" into";
        return;
    }
    m_driver->type(focus, text);
    settle();
}

// Needs a launched app. A negative dy moves the finger up and so brings lower rows into view, as
// signOut() does with -400 to reach Settings.
void RoadApp::drag(QWidget* widget, double dx, double dy) {
    if (!widget)
        return;
    // A slow drag that ends still: the list stops where the finger lifts, as a reader's does.
    const QPointF from = m_driver->centerOf(widget);
    m_driver->swipe(from, from + QPointF(dx, dy), 400, 12, 150);
    settle();
}

void RoadApp::scrollToMiddle(QWidget* widget) {
    // Only the nearest scroll view around the widget is moved; the search starts at the parent, so
    // a widget that is itself a scroll view moves within the one outside it.
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        auto* scroll = qobject_cast<platform::ScrollView*>(w);
        if (!scroll)
            continue;
        // This y is measured from the top of the view as it is scrolled now. With a view 600 high,
        // an offset of 200 and the widget's middle at 500, the new offset is 200 + 500 - 300 =
        // 400, or 350 if that is the maximum.
        const double y = widget->mapTo(scroll, QPoint(0, widget->height() / 2)).y();
        const QPointF offset = scroll->contentOffset() + QPointF(0, y - scroll->height() / 2.0);
        const double top = scroll->minimumContentOffset().y(), bottom = scroll->maximumContentOffset().y();
        // The max() keeps the range valid when the content is shorter than the view, since
        // std::clamp is undefined if its upper bound lies below the lower one.
        scroll->setContentOffset(QPointF(scroll->contentOffset().x(), std::clamp(offset.y(), top, std::max(top, bottom))));
        settle();
        return;
    }
}

void RoadApp::tapTab(int index) {
    OVRINRootViewControllerzqv* bar = root();
    if (!bar)
        return;
    QWidget* button = bar->tabBar()->buttonAt(index);
    if (!reachable(button)) {
        ADD_FAILURE() << "the tab bar does not show on " << pageOnTopName().toStdString();
        return;
    }
    tap(button);
}

bool RoadApp::tapTheBackArrow() {
    QWidget* arrow = nullptr;
    // Page, controller and bar are fetched on each poll because the page may be changing; any of
    // them missing leaves the arrow null, which reachable() turns down.
    waitFor([&] {
        platform::ViewController* page = pageOnTop();
        platform::NavigationController* nav = page ? page->navigationController() : nullptr;
        arrow = nav && nav->navigationBar() ? nav->navigationBar()->backButton() : nullptr;
        return reachable(arrow);
    }, 5000);
    if (!reachable(arrow)) {
        ADD_FAILURE() << "no back arrow in reach on " << pageOnTopName().toStdString();
        return false;
    }
    tap(arrow);
    return true;
}

// Sends Escape to the window as the back key; it looks for no arrow and reports nothing if the
// page stays. Needs a launched app.
void RoadApp::goBack() {
    m_driver->key(window(), Qt::Key_Escape);
    settle();
}

// ---- waiting and pictures ---------------------------------------------------------------

bool RoadApp::waitFor(const std::function<bool()>& condition, int timeoutMs) {
    // The condition runs many times, each time after a settle(), so it must bear repeating;
    // registerByEmail() asks the back end for the code on every turn.
    return testing_support::spinUntil(
        [&] {
            settle();
            return condition();
        },
        timeoutMs);
}

void RoadApp::settle() {
    // processEvents() alone can leave objects given to deleteLater() alive, and lookups would
    // still find them. Several passes let events posted by other events run too; longer work needs
    // waitFor(). A widget pointer held across this call may no longer be valid.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

bool RoadApp::waitForText(const QString& text, bool contains, int timeoutMs) const {
    if (waitFor([&] { return showsText(text, contains); }, timeoutMs))
        return true;
    ADD_FAILURE() << "\"" << text.toStdString() << "\" never showed on " << pageOnTopName().toStdString()
                  << "; it shows: " << visibleTexts().join(QStringLiteral(" | ")).toStdString();
    return false;
}

QImage RoadApp::picture() const {
    return window() ? platform::ScreenRender::render(window(), 1.0) : QImage();
}

void RoadApp::screenshot(const QString& name) const {
    settle();
    if (window()) {
        EXPECT_TRUE(platform::ScreenRender::savePng(window(), testing_support::renderPath(name)));
    }
}

// ---- the back end -----------------------------------------------------------------------

RoadSandbox::RoadSandbox() {
    // With the variable unset or unreadable both ports are 0, and the calls below then return
    // undefined without sending anything.
    const QJsonObject ports = QJsonDocument::fromJson(qgetenv("OVRIN_SANDBOX_PORTS")).object();
    m_control = quint16(ports.value(QStringLiteral("control")).toInt());
    m_http = quint16(ports.value(QStringLiteral("http")).toInt());
}

QJsonValue RoadSandbox::control(const QByteArray& method, const QString& path, const QJsonObject& args) const {
    if (!m_control)
        return QJsonValue(QJsonValue::Undefined);
    // The path is filled in last, so a percent sign in it, as in "a%40b", is not read as a place
    // marker. A query in the path must come already encoded.
    return callJson(QUrl(QStringLiteral("http://127.0.0.1:%1/__sandbox/%2").arg(m_control).arg(path)), method, args);
}

// Empty while no code has been sent, so callers poll until it is not. The address is encoded
// because a plus sign in a query is commonly read as a blank.
QString RoadSandbox::lastCode(const QString& destination) const {
    return control("GET", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(destination)))
        .toObject()
        .value(QStringLiteral("code"))
        .toString();
}

QJsonValue RoadSandbox::api(const QString& pathAndQuery) const {
    if (!m_http)
        return QJsonValue(QJsonValue::Undefined);
    // Nothing separates port and path here, so pathAndQuery must begin with a slash, unlike the
    // path given to control(). No token is sent.
    return callJson(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_http).arg(pathAndQuery)), "GET", {});
}

QJsonValue RoadSandbox::apiIn(const QString& language, const QString& pathAndQuery) const {
    if (!m_http)
        return QJsonValue(QJsonValue::Undefined);
    return callJson(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_http).arg(pathAndQuery)), "GET", {}, {}, language);
}

QJsonValue RoadSandbox::apiAs(const QString& userId, const QString& pathAndQuery) const {
    const QString token =
        control("POST", QStringLiteral("api/session"), {{QStringLiteral("userId"), userId}}).toObject().value(QStringLiteral("token")).toString();
    if (token.isEmpty() || !m_http)
        return QJsonValue(QJsonValue::Undefined);
    const QJsonValue data = callJson(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_http).arg(pathAndQuery)), "GET", {}, token);
    // Reached whether or not the GET succeeded, so a failed call does not leave its session open.
    control("DELETE", QStringLiteral("api/session"), {{QStringLiteral("token"), token}});
    return data;
}

// Rewrites the whole file from what it held: other keys stay, and the same key is replaced.
void writeNote(const QString& key, const QString& value) {
    QJsonObject notes = readNotes();
    notes.insert(key, value);
    QFile file(notesPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(notes).toJson());
}

QString readNote(const QString& key) {
    return readNotes().value(key).toString();
}

QString newEmail() {
    // The upper bound is exclusive, so the number runs from 10000000 to 99999998 and always has
    // eight digits. The address is new by chance, not by a check against earlier ones.
    return QStringLiteral("road%1@example.com").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
}

} // namespace roads

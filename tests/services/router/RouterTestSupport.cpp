/*
 * Holds the state shared by the router tests: two trace lists, the test classes that write to
 * them, and the fixture that resets it all. Openings append to calls() in the order they happen,
 * and log lines reach logLines() through the sink that SetUp installs. The classes are registered
 * once per process, while routes, traces, counters and the window are renewed for each test.
 */
#include "RouterTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/controller/Animations.h"

#include <QCoreApplication>

namespace routertest {

// A static inside the function is made at first use, so the list exists whichever code asks first.
// The reference lets tests clear the same list that the guards and handlers fill.
QStringList& calls() {
    static QStringList list;
    return list;
}

QStringList& logLines() {
    static QStringList list;
    return list;
}

void RecordingHandler::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) {
    calls().append(QStringLiteral("handler opened %1").arg(item.handler));
    lastUrl = url;
    lastQuery = OVRINRouterzqv::queryDicFromURL(url);
}

platform::ViewController::Ptr BuilderScreen::instanceWithParms(const QVariantMap& p) {
    // Recorded before the refusal is decided, so a refused build leaves its trace too.
    calls().append(QStringLiteral("builder"));
    if (p.contains(QStringLiteral("refuse")))
        return nullptr;
    parms = p;
    // Works only on a screen that a shared pointer already owns.
    return sharedFromThis();
}

void registerTestClasses() {
    // Each SetUp comes through here, but the registered names last beyond one test, so once is
    // enough.
    static bool done = false;
    if (done)
        return;
    done = true;
    // The second template argument is the guard's answer: A and C let an opening go on, B stops
    // it.
    OVRINRouterzqv::registerClass<Guard<'A', true>>(QStringLiteral("TestGuardA"));
    OVRINRouterzqv::registerClass<Guard<'B', false>>(QStringLiteral("TestGuardB"));
    OVRINRouterzqv::registerClass<Guard<'C', true>>(QStringLiteral("TestGuardC"));
    OVRINRouterzqv::registerClass<RecordingHandler>(QStringLiteral("TestHandler"));
    OVRINRouterzqv::registerClass<PlainScreen>(QStringLiteral("TestPlainScreen"));
    OVRINRouterzqv::registerClass<ParamScreen>(QStringLiteral("TestParamScreen"));
    OVRINRouterzqv::registerClass<DerivedParamScreen>(QStringLiteral("TestDerivedParamScreen"));
    OVRINRouterzqv::registerClass<BuilderScreen>(QStringLiteral("TestBuilderScreen"));
}

void RouterTest::SetUp() {
    registerTestClasses();
    platform::Animations::setEnabled(false);
    URLPatternRouter::shared().removeAllPatterns();
    platform::Resources::setRoot(QString());
    calls().clear();
    logLines().clear();
    PlainScreen::made = 0;
    RecordingHandler::lastUrl = QUrl();
    RecordingHandler::lastQuery.clear();
    // Installed after the resets, so lines they might log do not end up in the test's list.
    platform::Log::setSink([](const QString& line) { logLines().append(line); });
    window = std::make_unique<platform::Window>();
}

void RouterTest::TearDown() {
    // The sink goes only after the window is gone and settle has run the pending deletions, so
    // lines logged meanwhile still have a place to go.
    window.reset();
    settle();
    platform::Log::setSink(nullptr);
    platform::Resources::setRoot(QString());
    platform::Animations::setEnabled(true);
}

void RouterTest::showRoot(const platform::ViewController::Ptr& root) {
    window->setRootViewController(root);
    window->makeKeyAndVisible();
}

platform::NavigationController* RouterTest::showNavigationRoot() {
    auto nav = std::make_shared<platform::NavigationController>(std::make_shared<PlainScreen>());
    showRoot(nav);
    // The caller gets a borrowed pointer, valid while the window keeps this controller as its
    // root.
    return nav.get();
}

void RouterTest::addRoute(const QString& path, const QString& target, const QStringList& interceptors,
                          qint64 transition, const QString& handler) {
    OVRINRouterItemzqv item;
    // The path is joined directly to the host, so it has to begin with a slash.
    item.url = QStringLiteral("ovrin://qvx") + path;
    item.target = target;
    item.interceptors = interceptors;
    item.transition = transition;
    item.handler = handler;
    OVRINRouterzqv::ovrin_doRegisterConfigsRouter({item});
}

void RouterTest::settle() {
    for (int i = 0; i < 3; ++i) {
        // Qt does not run deleteLater from processEvents alone when no event loop is active, so
        // these events are sent explicitly. Deleting one object can post further deletions, hence
        // several rounds.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace routertest

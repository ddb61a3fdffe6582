#pragma once

#include "services/router/OVRINRouterzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"

#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace routertest {

// What the guards, handlers and screens of a test did, in order.
QStringList& calls();
// Log lines written while a test runs.
QStringList& logLines();

// A guard that notes "guard <Id>" with the URL it was given and answers `Allows`.
template <char Id, bool Allows>
class Guard : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv&) override {
        calls().append(QStringLiteral("guard %1 %2").arg(QChar::fromLatin1(Id)).arg(url.toString(QUrl::FullyEncoded)));
        return Allows;
    }
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {
        calls().append(QStringLiteral("guard %1 opened").arg(QChar::fromLatin1(Id)));
    }
};

// A handler that notes the URL and the query it opens.
class RecordingHandler : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) override {
        calls().append(QStringLiteral("handler asked"));
        return true;
    }
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    static inline QUrl lastUrl;
    static inline QVariantMap lastQuery;
};

// A screen with no route parameters; counts the instances made.
class PlainScreen : public platform::ViewController {
public:
    PlainScreen() { ++made; }
    static inline int made = 0;
};

// A screen that declares three route parameters; `secret` is public but not declared.
class ParamScreen : public platform::ViewController {
public:
    QString symbolCode;
    qint64 count = 0;
    bool detail = false;
    QString secret;
    OVRIN_ROUTE_PARAMETERS(ParamScreen, OVRIN_FIELD(symbolCode), OVRIN_FIELD(count),
                           OVRIN_FIELD_KEY(detail, "detailFlag"))
};

// Inherits ParamScreen's fields but declares none of its own.
class DerivedParamScreen : public ParamScreen {};

// Builds itself from the whole query; shows nothing when the query says "refuse".
class BuilderScreen : public platform::ViewController, public QZRRouterInstanceCreateProtocol {
public:
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;
    QVariantMap parms;
};

// Registers the test classes above under their test names (once per program).
void registerTestClasses();

// A phone window on the offscreen platform with animations off, an empty route registry
// and the log captured.
class RouterTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void showRoot(const platform::ViewController::Ptr& root);
    // A navigation controller with a PlainScreen at its root, as the window's root.
    platform::NavigationController* showNavigationRoot();
    // Registers one route of the given fields.
    static void addRoute(const QString& path, const QString& target, const QStringList& interceptors = {},
                         qint64 transition = 0, const QString& handler = {});
    static void settle();

    std::unique_ptr<platform::Window> window;
};

} // namespace routertest

#pragma once

// The sign-in area's screens against the local back end: a phone window whose root is a
// navigation stack over a plain page, the router with the app's route table and the
// area's screens and guards, and a finger to drive them.

#include "app/bases/web/OVRINWebRegistration.h"
#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "tests/user/UserTestSupport.h"
#include "ui/input/OVRINTextFieldView.h"
#include "user/screens/login/OVRINUserRegistration.h"

#include <QCoreApplication>

namespace usertest {

// The callback parameters of the events logged under the name's token, oldest first.
inline QList<QMap<QString, QString>> loggedEvents(const QList<AttributionEvent>& events, const QString& name) {
    QList<QMap<QString, QString>> found;
    for (const AttributionEvent& event : events) {
        if (event.token != OVRINAnalyticszqv::eventTokenForEvent(name))
            continue;
        QMap<QString, QString> params;
        for (const auto& [key, value] : event.callbackParameters)
            params.insert(key, value);
        found.append(params);
    }
    return found;
}

class UserScreenSuite : public UserSandboxSuite {
protected:
    void SetUp() override {
        UserSandboxSuite::SetUp();
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        events.clear();
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event); });
        window = std::make_unique<platform::Window>();
        home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        nav = std::make_shared<platform::NavigationController>(home);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settle();
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        nav.reset();
        home.reset();
        settle();
        OVRINAnalyticszqv::setTracker({});
        UserSandboxSuite::TearDown();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // Opens a router link from the top page and waits for the page of the class.
    template <class Page>
    Page* open(const QString& link) {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController()));
        settle();
        return topPage<Page>();
    }
    template <class Page>
    Page* topPage() const {
        return qobject_cast<Page*>(nav->topViewController());
    }
    platform::WidgetFinder finder() const { return platform::WidgetFinder(window.get()); }
    // Every text shown in the window, the HUD's included.
    QStringList shownTexts() const { return finder().visibleTexts(); }
    bool showsText(const QString& text) const { return shownTexts().contains(text); }

    void type(OVRINTextFieldView* input, const QString& text) {
        input->setText(QString());
        driver->type(input->field(), text);
        settle();
    }
    void tap(QWidget* widget) {
        ASSERT_TRUE(widget);
        driver->tap(widget);
        settle();
    }
    void render(const QString& name) {
        settle();
        EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(name)));
    }
    // The callback parameters of the events logged under the name's token.
    QList<QMap<QString, QString>> logged(const QString& name) const { return loggedEvents(events, name); }

    std::unique_ptr<platform::Window> window;
    platform::ViewController::Ptr home;
    std::shared_ptr<platform::NavigationController> nav;
    std::unique_ptr<platform::ScreenDriver> driver;
    QList<AttributionEvent> events;
};

} // namespace usertest

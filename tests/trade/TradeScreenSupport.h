#pragma once

// The trading screens against the local back end: a phone window whose root is a
// navigation stack, the router with the app's route table and the sign-in and trading
// classes, and a finger to drive them.

#include "app/bases/web/OVRINWebRegistration.h"
#include "app/services/router/OVRINRouterzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/screens/accountcards/OVRINDemoAccountExpiredSheetView.h"
#include "trade/screens/tab/OVRINTradeRegistration.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/screens/login/OVRINUserRegistration.h"

#include <QCoreApplication>

namespace tradetest {

// The sheet or alert of the class on screen now, if any.
template <class T>
T* shownSheet() {
    for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
        if (auto* found = qobject_cast<T*>(view); found && platform::WidgetFinder::isShown(found))
            return found;
    return nullptr;
}

class TradeScreenSuite : public TradeSandboxSuite {
protected:
    void SetUp() override {
        TradeSandboxSuite::SetUp();
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        ovrin_registerTradeClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        window = std::make_unique<platform::Window>();
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        nav.reset();
        settleScreens();
        for (OVRINDemoAccountExpiredSheetView* sheet : expirySheets())
            delete sheet;
        TradeSandboxSuite::TearDown();
    }
    // The demo expiry sheets shown or waiting to be shown.
    static QList<OVRINDemoAccountExpiredSheetView*> expirySheets() {
        QList<OVRINDemoAccountExpiredSheetView*> sheets;
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            if (auto* sheet = qobject_cast<OVRINDemoAccountExpiredSheetView*>(view))
                sheets.append(sheet);
        return sheets;
    }
    // Makes the page the root of a navigation stack in the window and shows it.
    template <class Page>
    std::shared_ptr<Page> show(std::shared_ptr<Page> page) {
        nav = std::make_shared<platform::NavigationController>(page);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settleScreens();
        return page;
    }
    static void settleScreens() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    platform::WidgetFinder finder() const { return platform::WidgetFinder(window.get()); }
    QStringList shownTexts() const { return finder().visibleTexts(); }
    bool showsText(const QString& text) const { return shownTexts().contains(text); }
    void tap(QWidget* widget) {
        ASSERT_TRUE(widget);
        driver->tap(widget);
        settleScreens();
    }
    void render(const QString& name) {
        settleScreens();
        EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath(name)));
    }
    QString topPageClass() const {
        platform::ViewController* top = nav ? nav->topViewController() : nullptr;
        return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
    }

    std::unique_ptr<platform::Window> window;
    std::shared_ptr<platform::NavigationController> nav;
    std::unique_ptr<platform::ScreenDriver> driver;
};

} // namespace tradetest

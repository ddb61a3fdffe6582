#pragma once

// What every screen test stands on: a phone window on the offscreen platform, the theme as
// a fresh installation has it, animations off, a navigation stack with the screen under test
// at its root and a finger that touches it as a person would; texts read back from what the
// window shows and renders written to OVRIN_RENDER_DIR. The suite it extends brings the rest
// (a local back end with a signed-in user, an area's routes):
//
//   class TradeScreenSuite : public testing_support::ScreenFixture<TradeSandboxSuite> { ... };
//   class KitScreenFixture : public testing_support::ScreenFixture<> { ... };

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/ProgressHUD.h"
#include "tests/support/TestSupport.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

template <class Suite = ::testing::Test>
class ScreenFixture : public Suite {
protected:
    void SetUp() override {
        Suite::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        platform::Animations::setEnabled(false);
        OVRINThemeManagerzqv::replaceSharedManager();
        window = std::make_unique<platform::Window>();
    }
    void TearDown() override {
        driver.reset();
        window.reset();
        nav.reset();
        settle();
        platform::Animations::setEnabled(true);
        Suite::TearDown();
    }

    // Makes the page the root of a navigation stack in the window and shows it (the app's
    // own stack where the test needs its bar: show<OVRINNavigationControllerzqv>(page)).
    template <class Stack = platform::NavigationController, class Page>
    std::shared_ptr<Page> show(std::shared_ptr<Page> page) {
        nav = std::make_shared<Stack>(page);
        showRoot(nav);
        return page;
    }
    // Pushes the page onto the stack, without the animation.
    template <class Page>
    std::shared_ptr<Page> push(std::shared_ptr<Page> page) {
        nav->pushViewController(page, false);
        settle();
        return page;
    }
    // Makes the controller itself the window's root (no navigation stack) and shows it.
    void showRoot(const platform::ViewController::Ptr& root) {
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        driver = std::make_unique<platform::ScreenDriver>(window.get());
        settle();
    }
    // Lets deferred deletions, layouts and queued calls run.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    void tap(QWidget* widget) {
        ASSERT_TRUE(widget);
        ASSERT_TRUE(driver) << "nothing is shown yet";
        driver->tap(widget);
        settle();
    }
    // Waits, settling the screens, until the condition holds; a failure naming what it waited
    // for when it does not.
    void waitFor(const std::function<bool()>& condition, const char* what, int timeoutMs = 15000) {
        EXPECT_TRUE(spinUntil(
            [&] {
                settle();
                return condition();
            },
            timeoutMs))
            << "waited for " << what;
    }
    // A pop-up's button pressed again while the pop-up fades out after its answer, as a double
    // tap's second press handled after a fast answer: the button takes no press, and the pop-up
    // goes. Animations are on while it fades, and off again after.
    template <class PopUp>
    void pressAgainWhileItFadesOut(const QPointer<PopUp>& popUp, platform::Button* button) {
        ASSERT_TRUE(popUp) << "the sheet is on its way out";
        EXPECT_FALSE(button->isEnabled());
        driver->tap(button);
        ASSERT_TRUE(spinUntil([&] { return !popUp || !platform::WidgetFinder::isShown(popUp); }, 10000));
        platform::Animations::setEnabled(false);
        settle();
    }
    // A double tap on a button that sends a request and leaves its page: the second press
    // comes right after a fast answer (`answered` holds), while the page goes (the next page
    // slides in, as on the phone). Animations are on while it goes, and off again after.
    void doubleTapAcrossTheAnswer(platform::Button* button, const std::function<bool()>& answered) {
        platform::Animations::setEnabled(true);
        driver->tap(button);
        EXPECT_TRUE(spinUntil(answered, 15000)) << "the answer";
        driver->tap(button);
        EXPECT_TRUE(spinUntil([&] { return !nav || !nav->isTransitioning(); }, 10000));
        platform::Animations::setEnabled(false);
        settle();
    }
    // The toast dropped in last, waited for; null when none came.
    OVRINCommonToastViewzqv* waitToast(int timeoutMs = 10000) {
        OVRINCommonToastViewzqv* toast = nullptr;
        spinUntil(
            [&] {
                settle();
                const auto toasts = window->findChildren<OVRINCommonToastViewzqv*>();
                toast = toasts.isEmpty() ? nullptr : toasts.last();
                return toast != nullptr;
            },
            timeoutMs);
        return toast;
    }
    platform::WidgetFinder finder() const { return platform::WidgetFinder(window.get()); }
    // Every text shown in the window, the HUD's included.
    QStringList shownTexts() const { return finder().visibleTexts(); }
    bool showsText(const QString& text) const { return shownTexts().contains(text); }
    // Whether a loading HUD shows in the window.
    bool hudShown() const {
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (platform::WidgetFinder::isShown(hud))
                return true;
        return false;
    }
    // The page on top of the navigation stack, if it is of the class.
    template <class Page>
    Page* topPage() const {
        return dynamic_cast<Page*>(nav ? nav->topViewController() : nullptr);
    }
    QString topPageClass() const {
        platform::ViewController* top = nav ? nav->topViewController() : nullptr;
        return top ? QString::fromLatin1(top->metaObject()->className()) : QString();
    }
    // A PNG of the window in OVRIN_RENDER_DIR (else the test's data folder).
    void render(const QString& name) {
        settle();
        EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), renderPath(name)));
    }

    std::unique_ptr<platform::Window> window;
    std::shared_ptr<platform::NavigationController> nav;
    std::unique_ptr<platform::ScreenDriver> driver;
};

} // namespace testing_support

#pragma once

// The running app as main starts it (start-up, the tab bar, the router with its route table,
// the sockets and the start services), driven by the roads' harness (RoadApp), against a
// local back end of its own started for each test. Unlike a road's launches, which each run
// in a process of their own, the app here is ended and started again in this process
// (relaunch), which is what a road through a restart checks. Renders go to OVRIN_RENDER_DIR.

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/AppState.h"
#include "platform/rtc/RtcMediaOptions.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/SessionSupport.h"
#include "tests/support/TestSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>
#include <typeinfo>

namespace approad {

class AppRoad : public ::testing::Test {
protected:
    AppRoad() = default;
    // A back end started with these arguments ("--no-market").
    explicit AppRoad(const QStringList& sandboxArguments) : sandbox(sandboxArguments) {}

    void SetUp() override {
        // The co-host microphone publishes a tone and nothing plays.
        platform::rtc::RtcMediaOptions options;
        options.input = platform::rtc::RtcAudioInput::GeneratedTone;
        options.output = platform::rtc::RtcAudioOutput::None;
        platform::rtc::RtcMediaOptions::setCurrent(options);
        ASSERT_TRUE(sandbox.start()) << sandbox.errorOutput().toStdString();
        sandbox.useForDeployment();
        // The settings (the web domain among them) of this test's back end, not an earlier one's.
        OVRINRunInfozqv::replaceSharedManager();
        beforeLaunch();
        launch();
    }
    // What a road sets up on the device before the app starts.
    virtual void beforeLaunch() {}
    void TearDown() override {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINUserManagerzqv::sharedManager().logout();
        app.shutDown();
        settle();
        if (platform::AppState::shared().isActive())
            platform::AppState::shared().resignActive();
        platform::rtc::RtcMediaOptions::reset();
        platform::Animations::setEnabled(true);
    }

    // Starts the app and waits for the tab bar.
    void launch() { ASSERT_TRUE(app.launch()) << "the tab bar never showed"; }
    // Ends the app as closing its window does and starts it again, with the session as the
    // next launch finds it: the cached user, and the token in the keychain only.
    void relaunch() {
        app.shutDown();
        OVRINUserManagerzqv::replaceSharedManager();
        launch();
        skipLaunchAdvertisement();
    }
    // The launch advertisement the back end offered at the previous launch, skipped as a
    // user would once it shows.
    void skipLaunchAdvertisement() {
        const QString skip = NSLocalizedString(QStringLiteral("LaunchGuide_Skip"));
        if (!roads::RoadApp::waitFor([&] { return app.showsText(skip); }, 5000))
            return;
        ASSERT_TRUE(app.tap(skip));
        EXPECT_TRUE(roads::RoadApp::waitFor([&] { return !app.showsText(skip); }));
    }
    OVRINRootViewControllerzqv* root() const { return app.root(); }
    platform::Window* window() const { return app.window(); }

    template <class Start>
    static OVRINResponseResultzqv await(Start start) {
        return testing_support::awaitAnswer(std::move(start));
    }
    static void settle() { roads::RoadApp::settle(); }
    void tap(QWidget* widget) {
        ASSERT_TRUE(widget);
        ASSERT_TRUE(platform::WidgetFinder::isShown(widget)) << "tapped something not on screen";
        app.tap(widget);
    }
    // The control on screen that shows the text, tapped. A list may build its rows anew while
    // it scrolls (an answer that comes in reloads it): the control is then gone, or a reused
    // row's and showing another text, and is looked for again.
    void tapText(const QString& text) {
        QPointer<QWidget> found;
        for (int attempt = 0; attempt < 3 && !found; ++attempt) {
            roads::RoadApp::waitFor(
                [&] {
                    found = platform::WidgetFinder(window()).find(platform::WidgetFinder::Role::Any, text);
                    return found != nullptr;
                },
                10000);
            ASSERT_TRUE(found) << "nothing on screen shows \"" << text.toStdString() << "\"";
            app.scrollToMiddle(found);
            if (found && platform::WidgetFinder(window()).find(platform::WidgetFinder::Role::Any, text) != found)
                found = nullptr;
        }
        ASSERT_TRUE(found) << "\"" << text.toStdString() << "\" went with every scroll that brought it to the middle";
        tap(found);
    }
    bool showsText(const QString& text) const { return app.visibleTexts().contains(text.simplified()); }
    template <class Page>
    Page* waitPage(int ms = 15000) const {
        Page* found = nullptr;
        roads::RoadApp::waitFor(
            [&] {
                found = dynamic_cast<Page*>(app.pageOnTop());
                return found != nullptr;
            },
            ms);
        if (!found)
            ADD_FAILURE() << "the page on top is " << app.pageOnTopName().toStdString();
        return found;
    }
    // Back to the tab's first page with nothing over it.
    void backToTabRoots() {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            view->doDismissAlertAndSheetView();
        testing_support::spinUntil([] { return OVRINBaseAlertGroupzqv::shared().tasks().isEmpty(); }, 3000);
        platform::ViewController* top = OVRINRouterzqv::currentViewController();
        while (top && top->presentingViewController()) {
            platform::ViewController* below = top->presentingViewController();
            below->dismissViewController(false);
            settle();
            top = OVRINRouterzqv::currentViewController();
        }
        for (const auto& tab : root()->viewControllers())
            if (auto* nav = qobject_cast<platform::NavigationController*>(tab.get()))
                nav->popToRootViewController(false);
        settle();
    }
    void selectTab(int tag) {
        platform::TabBarController* tabs = root();
        ASSERT_TRUE(tabs);
        for (int i = 0; i < int(tabs->viewControllers().size()); ++i)
            if (tabs->viewControllers().at(i)->tabBarItem()->tag() == tag) {
                app.tapTab(i);
                return;
            }
        ADD_FAILURE() << "no tab of tag " << tag;
    }
    void render(const QString& name) const { app.screenshot(name); }

    // Registers a new account (an e-mail address unless told) and signs the app in with it.
    void signInNewUser(AccountKind kind = AccountKind::Email) {
        userId = testing_support::signInNewUser(sandbox, kind, kind == AccountKind::Email ? roads::newEmail() : newPhone());
        ASSERT_FALSE(userId.isEmpty()) << "the new user was not signed in";
    }
    static QString newPhone() {
        return QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
    }
    // Opens a live account on the back end, approves the identity and lets the trading
    // side pick the account up; answers its id.
    QString openApprovedLiveAccount() {
        const OVRINResponseResultzqv opened = await([](auto done) {
            OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("LIVE"), QString(),
                                                                              OVRINModelClass{}, done);
        });
        EXPECT_EQ(opened.responseCode, 200) << opened.responseMessage.toStdString();
        const QString id = opened.responseJson().toObject().value(QStringLiteral("accountId")).toString();
        EXPECT_FALSE(sandbox.control("POST", "trade/identity", {{"userId", userId}, {"status", "APPROVED"}}).isUndefined());
        syncAccounts();
        return id;
    }
    static void syncAccounts() {
        bool synced = false;
        OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList([&synced] { synced = true; });
        EXPECT_TRUE(testing_support::spinUntil([&] { return synced; }, 10000));
    }

    testing_support::SandboxFixture sandbox;
    roads::RoadApp app;
    QString userId;
};

} // namespace approad

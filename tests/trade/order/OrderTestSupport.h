#pragma once

// What the order-entry tests share: the trading suite's back end and session, the router
// with the app's route table, a phone window whose root is a navigation stack over a
// plain page, and readings of the order screens and the back end's orders.

#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "platform/core/NotificationCenter.h"
#include "platform/sdk/SocialPlatforms.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "tests/support/ScreenFixture.h"
#include "tests/trade/TradeTestSupport.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "trade/bases/order/OVRINOrderRegistration.h"
#include "trade/bases/order/OVRINQuickTranscationCouponsController.h"
#include "trade/bases/order/OVRINQuickTranscationViewzqv.h"
#include "trade/screens/route/OVRINTradeRegistration.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/screens/route/OVRINUserRegistration.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace ordertest {

class OrderScreenSuite : public testing_support::ScreenFixture<tradetest::TradeSandboxSuite> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        ovrin_registerTradeClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        ovrin_installOrderEntryHooks();
        OVRINBonusInfoManagerzqv::resetSharedManager();
        SocialPlatforms::shared().clearLoggedEvents();
        events.clear();
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event); });
        home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        show<OVRINNavigationControllerzqv>(home);
    }
    void TearDown() override {
        home.reset();
        OVRINBonusInfoManagerzqv::resetSharedManager();
        OVRINAnalyticszqv::setTracker({});
        ScreenFixture::TearDown();
    }
    // The trading suite's pause for the back end's answers, not the screens' settle.
    using TradeSandboxSuite::settle;
    static void settleScreens() { ScreenFixture::settle(); }

    // A signed-in trader with a demo account (100,000 USD) that the manager knows, and
    // EURUSD open at the bid given.
    void signInWithDemoAccount(const QString& bid = QStringLiteral("1.10000")) {
        userId = signInTrader();
        demoId = openAccountOnServer(QStringLiteral("DEMO"));
        syncManager();
        setBid(QStringLiteral("EURUSD"), bid);
        refreshPositionsAndCapital();
        ASSERT_TRUE(manager().hasAccount());
        ASSERT_TRUE(manager().capitalModel());
    }

    // The order screens and pop-ups on screen now.
    template <class T>
    static T* shownPopup() {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            if (auto* found = qobject_cast<T*>(view); found && platform::WidgetFinder::isShown(found))
                return found;
        return nullptr;
    }
    OVRINQuickTranscationViewzqv* waitForSheet() {
        OVRINQuickTranscationViewzqv* sheet = nullptr;
        EXPECT_TRUE(testing_support::spinUntil([&] {
            sheet = shownPopup<OVRINQuickTranscationViewzqv>();
            return sheet && sheet->form().isLoaded();
        }, 10000));
        settleScreens();
        return sheet;
    }
    OVRINQuickTranscationCouponsController* waitForCouponPage() {
        OVRINQuickTranscationCouponsController* page = nullptr;
        EXPECT_TRUE(testing_support::spinUntil([&] {
            page = qobject_cast<OVRINQuickTranscationCouponsController*>(nav->topViewController());
            return page && page->form().isLoaded();
        }, 10000));
        settleScreens();
        return page;
    }
    // Waits until nothing covers the widget (a message overlay goes after two seconds).
    bool waitUntilTappable(QWidget* widget) {
        return widget && testing_support::spinUntil(
                             [&] { return driver->widgetAt(driver->centerOf(widget)) == widget; }, 5000);
    }
    bool showsTextContaining(const QString& part) const {
        for (const QString& text : finder().visibleTexts())
            if (text.contains(part))
                return true;
        return false;
    }

    // Every order of the demo account on the back end, ended ones included.
    QJsonArray backEndOrders() const {
        return sandbox().control("GET", QStringLiteral("trade/orders?accountId=") + demoId).toArray();
    }
    QJsonObject onlyBackEndOrder() const {
        const QJsonArray orders = backEndOrders();
        EXPECT_EQ(orders.size(), 1);
        return orders.isEmpty() ? QJsonObject() : orders.first().toObject();
    }
    // The parameters of the analytics events logged under the name's token.
    QList<QMap<QString, QString>> logged(const QString& name) const { return usertest::loggedEvents(events, name); }

    QString userId;
    QString demoId;
    platform::ViewController::Ptr home;
    QList<AttributionEvent> events;
};

} // namespace ordertest

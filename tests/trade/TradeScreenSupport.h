#pragma once

// The trading screens against the local back end: a phone window whose root is a
// navigation stack, the router with the app's route table and the sign-in and trading
// classes, and a finger to drive them.

#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "tests/support/ScreenFixture.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/screens/accountcards/OVRINDemoAccountExpiredSheetView.h"
#include "trade/screens/route/OVRINTradeRegistration.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "user/screens/route/OVRINUserRegistration.h"

namespace tradetest {

// The sheet or alert of the class on screen now, if any.
template <class T>
T* shownSheet() {
    for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
        if (auto* found = qobject_cast<T*>(view); found && platform::WidgetFinder::isShown(found))
            return found;
    return nullptr;
}

class TradeScreenSuite : public testing_support::ScreenFixture<TradeSandboxSuite> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        ovrin_registerTradeClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
    }
    void TearDown() override {
        for (OVRINDemoAccountExpiredSheetView* sheet : expirySheets())
            delete sheet;
        ScreenFixture::TearDown();
    }
    // The trading suite's pause for the back end's answers, not the screens' settle.
    using TradeSandboxSuite::settle;
    // The demo expiry sheets shown or waiting to be shown.
    static QList<OVRINDemoAccountExpiredSheetView*> expirySheets() {
        QList<OVRINDemoAccountExpiredSheetView*> sheets;
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            if (auto* sheet = qobject_cast<OVRINDemoAccountExpiredSheetView*>(view))
                sheets.append(sheet);
        return sheets;
    }
    static void settleScreens() { ScreenFixture::settle(); }
};

} // namespace tradetest

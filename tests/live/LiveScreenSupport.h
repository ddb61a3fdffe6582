#pragma once

// What the live screens' tests add to LiveTestSupport.h: the router with the app's route
// table and the live screens, the live area's hooks as the app installs them, and a phone
// window with a navigation stack over a plain page.

#include "live/screens/route/OVRINLiveRegistration.h"
#include "live/screens/room/OVRINLiveViewController.h"
#include "tests/live/LiveTestSupport.h"
#include "tests/trade/TradeScreenSupport.h"

namespace livetest {

class LiveScreenSuite : public LiveSuiteOf<tradetest::TradeScreenSuite> {
protected:
    void SetUp() override {
        LiveSuiteOf::SetUp();
        ovrin_installLiveHooks();
        ovrin_registerLiveClasses();
        auto home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        show(home);
    }
    static void settle() { settleScreens(); }
    template <class Page>
    Page* open(const QString& link) {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController()));
        settleScreens();
        return qobject_cast<Page*>(nav->topViewController());
    }
    // The room opened by its link, once its page has laid out its bars.
    OVRINLiveViewController* openRoom(qint64 id) {
        OVRINLiveViewController* page = open<OVRINLiveViewController>(roomLink(id));
        EXPECT_TRUE(page);
        if (page) {
            EXPECT_TRUE(testing_support::spinUntil([page] { return page->navigationView() != nullptr; }, 10000));
        }
        return page;
    }
};

} // namespace livetest

/*
 * Makes the pending-order and history pages known to the router and connects taps on a trade
 * result to the closed-deals list. The tap handler finds the visible history page afresh each
 * time, so it keeps no pointer to a page that may be gone.
 */
#include "trade/screens/history/OVRINTradeHistoryRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "market/core/usertopic/UserTopic.h"
#include "trade/core/records/OVRINClosePositionUnreadManager.h"
#include "trade/screens/history/OVRINHistoryViewControllerzqv.h"
#include "trade/screens/pending/OVRINPendingViewControllerzqv.h"
#include "trade/screens/tab/OVRINTradeViewControllerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/pager/PagerView.h"

namespace {

// The history page on screen: the top screen itself, or the Trade tab resting on it.
OVRINHistoryViewControllerzqv* shownTradeHistory() {
    platform::ViewController* top = CommonKit::currentViewController();
    if (auto* history = qobject_cast<OVRINHistoryViewControllerzqv*>(top))
        return history;
    // With neither kind of screen on top, the cast gives null and the next test ends the search
    // before the pager is touched.
    auto* trade = qobject_cast<OVRINTradeViewControllerzqv*>(top);
    if (!trade || !trade->pager() || trade->pager()->currentIndex() != OVRINTradeViewControllerzqv::kPageHistory)
        return nullptr;
    return qobject_cast<OVRINHistoryViewControllerzqv*>(trade->childArray.value(OVRINTradeViewControllerzqv::kPageHistory).get());
}

} // namespace

void ovrin_registerTradeHistoryClasses() {
    OVRINRouterzqv::registerClass<OVRINPendingViewControllerzqv>(QStringLiteral("OVRINPendingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHistoryViewControllerzqv>(QStringLiteral("OVRINHistoryViewControllerzqv"));
}

void ovrin_installTradeHistoryHooks() {
    // The returned manager is not used; the call is there so that it exists from start-up.
    OVRINClosePositionUnreadManager::sharedManager();
    UserTopic::shared().handlers().tradeResultTapped = [] {
        OVRINHistoryViewControllerzqv* history = shownTradeHistory();
        if (!history || !history->showsClosedDeals() || !history->closed())
            return false;
        // Reached only with the closed deals showing; in the other cases the handler returns false
        // and reloads nothing.
        history->closed()->loadFirstPage();
        return true;
    };
}

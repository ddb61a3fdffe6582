#include "trade/history/OVRINTradeHistoryRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "market/core/OVRINMarketHooks.h"
#include "trade/records/OVRINClosePositionUnreadManager.h"
#include "trade/history/OVRINHistoryViewControllerzqv.h"
#include "trade/pending/OVRINPendingViewControllerzqv.h"
#include "trade/tab/OVRINTradeViewControllerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/pager/PagerView.h"

namespace {

// The history page on screen: the top screen itself, or the Trade tab resting on it.
OVRINHistoryViewControllerzqv* shownTradeHistory() {
    platform::ViewController* top = CommonKit::currentViewController();
    if (auto* history = qobject_cast<OVRINHistoryViewControllerzqv*>(top))
        return history;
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
    OVRINClosePositionUnreadManager::sharedManager();
    OVRINMarketHooks& hooks = OVRINMarketHooks::shared();
    hooks.raiseClosedDealUnread = [] { OVRINClosePositionUnreadManager::sharedManager().setHaveUnread(true); };
    hooks.reloadShownClosedDeals = [] {
        OVRINHistoryViewControllerzqv* history = shownTradeHistory();
        if (!history || !history->showsClosedDeals() || !history->closed())
            return false;
        history->closed()->pageNo = 1;
        history->closed()->loadListData();
        return true;
    };
}

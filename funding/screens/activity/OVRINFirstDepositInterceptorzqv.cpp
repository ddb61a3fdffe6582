/*
 * Routes a deposit opening to one of two pages. The guard method hands over to openDepositPage,
 * which picks a host page, puts a loading overlay on it and asks for the activity record. A usable
 * record leads to the activity page, after a second request for the transfer offer when it is a
 * first deposit; otherwise the channel list is pushed. Both ways end in pushDepositPage, which
 * also takes the overlay down.
 */
#include "funding/screens/activity/OVRINFirstDepositInterceptorzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNetServicezqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {

// The host can disappear while the requests run, and then nothing is pushed. The overlay goes
// before the search for a navigation stack, so it is removed even when there is none.
void pushDepositPage(const QPointer<platform::ViewController>& host, const platform::ViewController::Ptr& page) {
    if (!host)
        return;
    dismissHUDLoading(host->view());
    page->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = OVRINRouterzqv::ovrin_navigationControllerFromController(host))
        nav->pushViewController(page, true);
}

} // namespace

platform::ViewController* OVRINFirstDepositInterceptorzqv::depositHost() {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    if (top && top->presentingViewController()) {
        platform::ViewController* presenter = top->presentingViewController();
        presenter->dismissViewController(false);
        return presenter;
    }
    // May be null; openDepositPage then still sends its request, but neither shows an overlay nor
    // pushes a page.
    return top;
}

bool OVRINFirstDepositInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&,
                                                                                 const OVRINRouterItemzqv&) {
    openDepositPage();
    return false;
}

void OVRINFirstDepositInterceptorzqv::openDepositPage() {
    const QPointer<platform::ViewController> host = depositHost();
    if (host)
        showHUDLoading(host->view());
    OVRINFirstDepositNetServicezqv::ovrin_getActivityDepositInfoWithModelClass<OVRINActivityDepositInfoModelPtr>(
        [host](const OVRINResponseResultzqv& result) {
            const auto* record = result.responseDataAs<OVRINActivityDepositInfoModelPtr>();
            if (!result.isSuccess() || !record || !*record) {
                pushDepositPage(host, std::make_shared<OVRINChannelListViewControllerzqv>());
                return;
            }
            const OVRINActivityDepositInfoModelPtr info = *record;
            // Holds its own copies of host and info, since it may run from the second reply, after
            // this callback has returned.
            const auto showActivity = [host, info] {
                auto page = std::make_shared<OVRINFirstDepositViewControllerzqv>();
                page->setInfoModel(info);
                pushDepositPage(host, page);
            };
            if (!info->firstDeposit) {
                showActivity();
                return;
            }
            OVRINTradeAccountNetServicezqv::ovrin_getTransferInfoWithModelClass<OVRINTransferInfoModelPtr>(
                [info, showActivity](const OVRINResponseResultzqv& transfer) {
                    const auto* offer = transfer.responseDataAs<OVRINTransferInfoModelPtr>();
                    // A failed offer is stored as null and the activity page still opens.
                    info->ovrin_transferInfoModel = transfer.isSuccess() && offer ? *offer : nullptr;
                    showActivity();
                });
        });
}

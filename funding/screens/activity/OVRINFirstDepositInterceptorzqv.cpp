#include "funding/screens/activity/OVRINFirstDepositInterceptorzqv.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNetServicezqv.h"
#include "funding/screens/activity/OVRINUnionEmailDepositInterceptorzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kRebindDelay{250};

// The page on top; a presented page is closed at once and its presenter used.
platform::ViewController* depositHost() {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    if (top && top->presentingViewController()) {
        platform::ViewController* presenter = top->presentingViewController();
        presenter->dismissViewController(false);
        return presenter;
    }
    return top;
}

void pushDepositPage(const QPointer<platform::ViewController>& host, const platform::ViewController::Ptr& page) {
    if (!host)
        return;
    dismissHUDLoading(host->view());
    page->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = OVRINRouterzqv::ovrin_navigationControllerFromController(host))
        nav->pushViewController(page, true);
}

} // namespace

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
                    info->ovrin_transferInfoModel = transfer.isSuccess() && offer ? *offer : nullptr;
                    showActivity();
                });
        });
}

bool OVRINUnionEmailDepositInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&,
                                                                                      const OVRINRouterItemzqv&) {
    const auto user = OVRINUserManagerzqv::sharedManager().user();
    if (!user)
        return false;
    if (!user->email.isEmpty()) {
        OVRINFirstDepositInterceptorzqv::openDepositPage();
        return false;
    }
    // The alert says what the deposit needs: an e-mail address.
    const QString content = NSLocalizedString(QStringLiteral("Deposit_Bind_Email_Tip"));
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), content,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1,
                                              [] { openBindingPage(); })});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
    return false;
}

void OVRINUnionEmailDepositInterceptorzqv::openBindingPage() {
    platform::ViewController* host = depositHost();
    platform::NavigationController* nav = host ? host->navigationController() : nullptr;
    if (!nav)
        return;
    // Once the address is bound, the deposit road goes on above the binding page, which stays.
    platform::ViewController::Ptr page = OVRINBindContactPage::make(OVRINBindContactPage::kChoose, [] {
        QTimer::singleShot(kRebindDelay, QCoreApplication::instance(),
                           [] { OVRINFirstDepositInterceptorzqv::openDepositPage(); });
    });
    if (!page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(page, true);
}

#include "funding/screens/withdrawflow/OVRINWithdrawalInterceptorszqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/withdrawflow/OVRINDrawChannelListViewControllerzqv.h"
#include "funding/screens/withdrawflow/OVRINDrawViewControllerzqv.h"
#include "funding/bases/drawconfirm/WithdrawalLinks.h"
#include "platform/ui/controller/NavigationController.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/core/session/OVRINUserTagModelzqv.h"

#include <QPointer>

bool OVRINDepositInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    const auto& bonus = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    if (bonus && bonus->finishFirstDeposit)
        return true;
    // What is held may be missing or older than a deposit just made: the server decides.
    const QString link = url.toString(QUrl::FullyEncoded);
    OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass(
        OVRINModelClass::of<OVRINUserTagModelzqv>(), [link](const OVRINResponseResultzqv& result) {
            const auto* tags = result.responseDataAs<OVRINUserTagModelzqv>();
            if (!result.isSuccess()) {
                if (platform::ViewController* top = CommonKit::currentViewController())
                    showHUDMessage(top->view(), result.responseMessage);
                return;
            }
            if (tags && tags->finishFirstDeposit) {
                auto& manager = OVRINBonusInfoManagerzqv::sharedManager();
                if (manager.bonusInfoModel()) {
                    auto held = *manager.bonusInfoModel();
                    held.finishFirstDeposit = true;
                    manager.setBonusInfoModel(held);
                }
                OVRINRouterzqv::openURLString(link);
                return;
            }
            showDepositFirstAlert();
        });
    return false;
}

void OVRINDepositInterceptorzqv::showDepositFirstAlert() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Mine_Deposit_To_Withdraw")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Capital_Deposit")), 1,
                                              [] { withdrawal_links::openDeposit(); })});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}

bool OVRINWithdrawalInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    platform::ViewController* host = OVRINRouterzqv::currentViewController();
    if (host && host->presentingViewController()) {
        platform::ViewController* below = host->presentingViewController();
        host->dismissViewController(false);
        host = below;
    }
    if (!host)
        return false;
    QPointer<platform::ViewController> weakHost(host);
    showHUDLoading(host->view());
    OVRINDrawNetServicezqv::ovrin_withdrawChannelWithModelClass(
        OVRINModelClass::of<OVRINDrawChannelModelPtr>(), [weakHost](const OVRINResponseResultzqv& result) {
            if (!weakHost)
                return;
            dismissHUDLoading(weakHost->view());
            const auto* list = result.responseDataAs<QList<OVRINDrawChannelModelPtr>>();
            if (!result.isSuccess() || !list) {
                // A failure is said, never swallowed.
                showHUDMessage(weakHost->view(), result.responseMessage);
                return;
            }
            QList<OVRINDrawChannelModelPtr> kept;
            for (const OVRINDrawChannelModelPtr& channel : *list)
                if (channel && channel->u_type() != 0)
                    kept.append(channel);
            std::shared_ptr<platform::ViewController> page;
            if (kept.size() >= 2) {
                auto listPage = std::make_shared<OVRINDrawChannelListViewControllerzqv>();
                listPage->setChannels(kept);
                page = listPage;
            } else if (kept.size() == 1) {
                auto amountPage = std::make_shared<OVRINDrawViewControllerzqv>();
                amountPage->setChannelModel(kept.first());
                page = amountPage;
            } else {
                return;
            }
            page->setHidesBottomBarWhenPushed(true);
            if (platform::NavigationController* nav = weakHost->navigationController())
                nav->pushViewController(page, true);
        });
    return false;
}

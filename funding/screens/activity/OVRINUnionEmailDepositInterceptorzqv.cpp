#include "funding/screens/activity/OVRINUnionEmailDepositInterceptorzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/screens/activity/OVRINFirstDepositInterceptorzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/core/guards/OVRINBindContactPage.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds kRebindDelay{250};

} // namespace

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
    platform::ViewController* host = OVRINFirstDepositInterceptorzqv::depositHost();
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

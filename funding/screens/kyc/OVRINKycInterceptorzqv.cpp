/*
 * Decides at once from the status the account manager holds, or refuses the opening and leaves the
 * decision to a callback that either opens the link again or shows the alert.
 */
#include "funding/screens/kyc/OVRINKycInterceptorzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "funding/screens/kyc/OVRINKycHandlerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

bool OVRINKycInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    if (manager.openInfoStatus() == OVRINOpenInfoStatus::Approved)
        return true;
    // A held status other than approved, or a signed-out user, skips the fetch and goes straight
    // to the alert.
    if (!manager.kycInfo() && OVRINUserManagerzqv::sharedManager().isLogin()) {
        // Nothing current is held: the server decides.
        const QString link = url.toString(QUrl::FullyEncoded);
        // The callback captures a string copy because `url` is only a reference and may be gone by
        // then. It judges by the manager's status rather than its own arguments, and a reopened
        // link passes through the approved check at the top.
        manager.ovrin_getKycStatusOnCompletionBlock([link](bool, const QString&) {
            if (OVRINTradeAccountManagerzqv::shardManager().openInfoStatus() == OVRINOpenInfoStatus::Approved)
                OVRINRouterzqv::openURLString(link);
            else
                showIdentityRequiredAlert();
        });
        return false;
    }
    showIdentityRequiredAlert();
    return false;
}

void OVRINKycInterceptorzqv::showIdentityRequiredAlert() {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Mine_Kyc_To_Withdraw")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Home_Authorization")), 1,
                                              [] { OVRINKycHandlerzqv::openIdentityFlow(); })});
    alert->showAlertViewStyleOnParentController(CommonKit::currentViewController());
}

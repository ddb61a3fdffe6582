#include "trade/screens/settings/LeverageChange.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "trade/core/account/OVRINTradeQueryNetServicezqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {

constexpr int kLeverageRefusedCode = 634;

void showOpenPositionsWarning(platform::ViewController* page) {
    OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Title")),
        NSLocalizedString(QStringLiteral("Leverage_Adjust_Small_Tip")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Position_Close")), 1, [] {
             OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                         QStringLiteral("/app/main")) +
                                               QStringLiteral("?tab=trade"),
                                           nullptr);
         })});
    alert->showAlertViewStyleOnParentController(page);
}

} // namespace

namespace leverage_change {

void showRefusal(platform::ViewController& page, const OVRINResponseResultzqv& result) {
    if (result.responseCode == kLeverageRefusedCode) {
        OVRINAlertViewzqv::viewWithTitle(QString(), result.responseMessage,
                                         {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1)})
            ->showAlertViewStyleOnParentController(&page);
        return;
    }
    OVRINBaseNetServicezqv::tellIfFailed(result, page.view());
}

void checkNoOpenPositions(platform::ViewController& page, std::function<void()> proceed) {
    QPointer<platform::ViewController> guard(&page);
    OVRINTradeQueryNetServicezqv::ovrin_getHoldPositionListWithModelClass(
        [guard, proceed = std::move(proceed)](const OVRINResponseResultzqv& result) {
            if (!guard)
                return;
            dismissHUDLoading(guard->view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, guard->view()))
                return;
            const auto* positions = result.responseDataAs<QList<OVRINTradePositionModelPtr>>();
            if (positions && !positions->isEmpty()) {
                showOpenPositionsWarning(guard);
                return;
            }
            proceed();
        });
}

} // namespace leverage_change

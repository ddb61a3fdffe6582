#include "trade/screens/settings/LeverageChange.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "trade/core/book/TradeBook.h"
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
    // The book's positions as the server has them now (the user's own action asks).
    LiveList<OVRINTradePositionModelPtr>& positions = TradeBook::shared().positions();
    positions.refresh(RefreshCause::OwnAction, [guard, &positions, proceed = std::move(proceed)](bool ok) {
        if (!guard)
            return;
        dismissHUDLoading(guard->view());
        if (!ok) {
            showHUDMessage(guard->view(), NSLocalizedString(QStringLiteral("Net_Error")));
            return;
        }
        if (!positions.items().isEmpty()) {
            showOpenPositionsWarning(guard);
            return;
        }
        proceed();
    });
}

} // namespace leverage_change

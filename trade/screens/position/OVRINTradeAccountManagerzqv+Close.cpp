/*
 * Guards a close, sends it through the order desk and deals with the answer. The closed part's
 * lots and profit are worked out and copied before sending, since the position itself may change
 * once the close is taken. That copy feeds both the analytics event and the delayed profit alert.
 */
#include "trade/screens/position/OVRINTradeAccountManagerzqv+Close.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/screens/position/OVRINTradingProfitAlertzqv.h"
#include "ui/input/NSString+Common.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

// Compares by subtracting, so trailing zeros do not matter. A text that is not a number makes the
// difference NaN, which counts as not equal.
bool closeSameLots(const QString& a, const QString& b) {
    const DecimalNumber difference = qj_decimalOperand(a).subtract(qj_decimalOperand(b));
    return !difference.isNaN() && difference.isZero();
}

// Each test can only rule the alert out. Missing bonus information does not: the user then counts
// as having made no first deposit. The profit must be above zero, so a close that breaks even
// shows nothing.
bool closeProfitAlertWanted(OVRINTradeAccountManagerzqv& manager, const QString& closedProfit) {
    if (!manager.liveAccount())
        return false;
    const auto& bonus = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    if (bonus && bonus->finishFirstDeposit)
        return false;
    if (profitAlertHidden())
        return false;
    const DecimalNumber profit = qj_decimalOperand(closedProfit);
    return !profit.isNaN() && !profit.isZero() && !profit.isNegative();
}

} // namespace

bool ovrin_checkAndHandleEnableClose(OVRINTradeAccountManagerzqv& manager, platform::ViewController* controller) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            controller);
        return false;
    }
    return manager.hasAccount();
}

bool closesWholeVolume(const QString& volume, const QString& lots) {
    return lots.isEmpty() || closeSameLots(volume, lots);
}

// Multiplies before dividing so that the division comes only once, at the end. With a profit of 90
// on 0.3 lots, closing 0.1 gives 90 x 0.1 = 9, then 9 / 0.3 = 30, whereas 0.1 / 0.3 first would
// never end. Volume that is not a number also gives the whole profit, which keeps the division
// away from zero and NaN.
QString closedPartProfit(const QString& profit, const QString& volume, const QString& closedVolume) {
    const DecimalNumber lots = qj_decimalOperand(volume);
    if (lots.isNaN() || lots.isZero() || closeSameLots(volume, closedVolume))
        return qj_decimalOperand(profit).toString();
    return qj_decimalOperand(profit).multiply(qj_decimalOperand(closedVolume)).divide(lots).toString();
}

bool profitAlertHidden() {
    return platform::UserDefaults::standard().boolean(appendUserID(kNotShowProfitAlertKey));
}

void setProfitAlertHidden(bool hidden) {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.set(appendUserID(kNotShowProfitAlertKey), hidden);
    defaults.synchronize();
}

bool close(OVRINTradeAccountManagerzqv& manager, const OVRINTradePositionModelPtr& position, const QString& lots,
           platform::ViewController* controller, std::function<void(const OVRINResponseResultzqv& result)> completion) {
    Q_ASSERT(position);
    // The test for a running close comes before the account check, so a repeated tap cannot open
    // the sign-in page while an answer is awaited.
    if (!position || isClosing(position) || !ovrin_checkAndHandleEnableClose(manager, controller))
        return false;
    QPointer<platform::ViewController> shownOn(controller);
    const QString closedVolume = lots.isEmpty() ? position->volume : lots;
    // What the alert would show: the closed lots and their share of the profit, as they are
    // before the book takes the close.
    auto snapshot = std::make_shared<OVRINTradePositionModelzqv>(
        OVRINBaseModelzqv::copyWithZone(static_cast<const OVRINTradePositionModelzqv&>(*position)));
    // Reads the volume from the position, not from the copy. Closing 0.1 of 0.3 lots with a profit
    // of 90 leaves 0.1 lots and 30 in the copy.
    snapshot->profit = closedPartProfit(position->profit, position->volume, closedVolume);
    snapshot->volume = closedVolume;
    const bool sent = order_desk::close(
        position, closedVolume,
        [managerRef = QPointer<OVRINTradeAccountManagerzqv>(&manager), snapshot, shownOn, hadController = controller != nullptr,
         completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            // If the manager is gone, the event and the alert are skipped, but the indicator is
            // still removed and the completion still called.
            if (result.isSuccess() && managerRef) {
                OVRINTradeAccountManagerzqv& manager = *managerRef;
                const OVRINTradeAccountModelPtr current = manager.currentAccount();
                OVRINAnalyticszqv::logEvent(
                    QStringLiteral("close_order"),
                    {{QStringLiteral("symbolId"), snapshot->symbol.isNull() ? QString("") : snapshot->symbol},
                     {QStringLiteral("volume"), snapshot->volume.isNull() ? QString("") : snapshot->volume},
                     {QStringLiteral("accountType"), current && current->isDemoAccount() ? QStringLiteral("Demo")
                                                                                        : QStringLiteral("Live")}});
                if (closeProfitAlertWanted(manager, snapshot->profit)) {
                    platform::MainQueue::after(
                        position_close::kProfitAlertDelay, [snapshot, shownOn, hadController] {
                            OVRINTradingProfitAlertzqv* alert = OVRINTradingProfitAlertzqv::viewWithModel(snapshot);
                            alert->showAlertViewStyleOnParentController(hadController ? shownOn.data() : nullptr);
                        });
                }
            }
            if (shownOn)
                dismissHUDLoading(shownOn->view());
            // Runs for refusals as well as successes, so the caller has to look at the result. An
            // empty completion is allowed.
            if (completion)
                completion(result);
        });
    if (sent && controller)
        showHUDLoading(controller->view());
    return sent;
}

bool isClosing(const OVRINTradePositionModelPtr& position) { return order_desk::isClosing(position); }

/*
 * Takes an order request through sign-in, account and coupon checks in that order, and each check
 * that fails ends the request with a screen or message of its own. The first two answer at once.
 * The coupon check is a network request, so the choice between page and sheet is made in its
 * callback, after the calling function has returned. The callback works from a copy of the request
 * and a guarded pointer to the loading view. The entry that takes a symbol code wraps it in a
 * model and follows the same path.
 */
#include "trade/bases/order/OVRINQuickTranscationManager.h"

#include "services/router/OVRINRouterzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/bases/order/OVRINQuickTranscationCouponsController.h"
#include "trade/bases/order/OVRINQuickTranscationViewzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

// The page is created by this name through the type registry, so the string must match the name it
// is registered under.
const QString kNoAccountPage = QStringLiteral("OVRINTradeUnloginViewControllerzqv");

// The no-account trade page with its own navigation bar, pushed on the top stack.
void pushNoAccountTradePage() {
    auto page = platform::TypeRegistry::shared().create<platform::ViewController>(kNoAccountPage);
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    if (!page || !navigation) {
        platform::Log::warn(QStringLiteral("order"),
                            QStringLiteral("no trade page to show for an order without an account"));
        return;
    }
    // Ownership passes from the registry's pointer to the shared one handed to the stack, so the
    // page has a single owner scheme and is deleted once.
    platform::ViewController::Ptr shown(page.release());
    // Set before the push, so the value is in place when the page comes on screen.
    OVRINRouterzqv::setTarget(shown.get(), {{QStringLiteral("showNavc"), true}});
    navigation->pushViewController(shown, true);
}

} // namespace

void OVRINQuickTranscationManager::quickTranscationWithSymbol(const QuickTranscationRequest& request) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                    QStringLiteral("/app/login")),
                                      nullptr);
        return;
    }
    if (!OVRINTradeAccountManagerzqv::shardManager().hasAccount()) {
        pushNoAccountTradePage();
        return;
    }
    platform::ViewController* top = CommonKit::currentViewController();
    // The view can be destroyed while the request runs; the guarded pointer then turns null and
    // the callback skips the dismissal.
    QPointer<QWidget> loading = top ? top->view() : nullptr;
    showHUDLoading(loading);
    // Copied because the callback outlives this call, and the argument may be a temporary, as it
    // is in quickTranscationWithSymbolCode.
    const QuickTranscationRequest order = request;
    OVRINCouponsNetServicezqv::getOpenPositionRedpackageWithModelClass(
        OVRINModelClass::of<OVRINCouponsModelForTrade>(), [loading, order](const OVRINResponseResultzqv& result) {
            // Cleared before the result is looked at, so the indicator goes away on failure as
            // well as on success.
            if (loading)
                dismissHUDLoading(loading);
            if (OVRINBaseNetServicezqv::tellIfFailed(result, loading))
                return;
            // A request without a symbol goes on with an empty model, so the page and the sheet
            // are given a non-null pointer.
            const OVRINSymbolModelPtr symbol = order.symbol ? order.symbol : std::make_shared<OVRINSymbolModelzqv>();
            const auto* coupons = result.responseDataAs<QList<OVRINCouponsModelForTrade>>();
            // A null list counts as no coupons. Two coupons with pending true still lead to the
            // sheet; the same two with pending false lead to the page.
            if (coupons && !coupons->isEmpty() && !order.pending) {
                auto page = OVRINQuickTranscationCouponsController::controllerWithSymbol(
                    symbol, order.side, order.lots, order.takeProfit, order.stopLoss, false, order.version);
                page->setCoupons(*coupons);
                if (platform::NavigationController* navigation = CommonKit::currentNavigationViewController())
                    navigation->pushViewController(page, true);
                return;
            }
            auto* sheet = OVRINQuickTranscationViewzqv::viewWithSymbol(symbol, order.side, order.lots, order.takeProfit,
                                                                       order.stopLoss, order.pending, order.version);
            // The top screen is looked up again, since it may have changed while the request ran.
            sheet->setWeakSuperVC(CommonKit::currentViewController());
            sheet->showSheetViewStyleOnParentController(nullptr);
        });
}

void OVRINQuickTranscationManager::quickTranscationWithSymbolCode(const QString& symbolCode, OrderSide side, bool pending,
                                                                  const QString& version) {
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->symbolCode = symbolCode;
    // Lots and stops keep the request's defaults: 0.01 lots and null for both stops.
    quickTranscationWithSymbol({.symbol = symbol, .side = side, .pending = pending, .version = version});
}

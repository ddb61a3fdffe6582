/*
 * Turns the opening of the identity route into a call to the trading-account manager, once a
 * navigation stack to run it on is found.
 */
#include "funding/screens/kyc/OVRINKycHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

void OVRINKycHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) { openIdentityFlow(); }

void OVRINKycHandlerzqv::openIdentityFlow() {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    if (!top)
        return;
    if (platform::ViewController* presenting = top->presentingViewController()) {
        top->dismissViewController(false);
        top = presenting;
    }
    // A page inside a stack gives its stack here; the controller reached may also be the stack
    // itself, which the cast below covers.
    platform::NavigationController* nav = top->navigationController();
    if (!nav)
        nav = qobject_cast<platform::NavigationController*>(top);
    if (!nav)
        return;
    OVRINTradeAccountManagerzqv::shardManager().kycOnController(nav);
}

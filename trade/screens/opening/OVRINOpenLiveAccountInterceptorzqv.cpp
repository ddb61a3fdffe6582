#include "trade/screens/opening/OVRINOpenLiveAccountInterceptorzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "platform/ui/controller/ViewController.h"

bool OVRINOpenLiveAccountInterceptorzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    if (!top)
        return false;
    if (top->presentingViewController()) {
        // The presented page leaves first; the route opens again once it has gone, from
        // the page beneath (a page still leaving would take the new one with it).
        const QString link = url.toString(QUrl::FullyEncoded);
        top->dismissViewController(false, [link] { OVRINRouterzqv::openURLString(link, nullptr); });
        return false;
    }
    return top->navigationController() != nullptr;
}

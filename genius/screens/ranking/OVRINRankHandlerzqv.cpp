/*
 * Turns a rankings link into a pushed page: a signed-out user is redirected to the login link and
 * the ranking link is dropped, otherwise a pager is made, told which ranking to start on and
 * pushed.
 */
#include "genius/screens/ranking/OVRINRankHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "genius/screens/ranking/OVRINRankPagerViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "user/core/session/OVRINUserManagerzqv.h"

bool OVRINRankHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINRankHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        return;
    }
    const bool master = OVRINRouterzqv::queryDicFromURL(url).value(QStringLiteral("type")).toString() == QLatin1String("master");
    auto pager = std::make_shared<OVRINRankPagerViewControllerzqv>();
    pager->selectMaster = master;
    pager->setHidesBottomBarWhenPushed(true);
    platform::ViewController* top = OVRINRouterzqv::currentViewController();
    platform::NavigationController* navigation = top ? top->navigationController() : nullptr;
    // The current page may itself be the navigation controller, with none above it, so that is
    // tried second. The cast of a null page gives null too, and with no controller at all nothing
    // opens.
    if (!navigation)
        navigation = dynamic_cast<platform::NavigationController*>(top);
    if (navigation)
        navigation->pushViewController(pager, true);
}

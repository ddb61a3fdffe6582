// Opening and extending accounts from any screen: the live account through the deposit
// route, the demo account and its extension on the server.

#include "app/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "platform/core/Guarded.h"
#include "trade/account/OVRINTradeAccountManagerzqv.h"
#include "trade/account/OVRINTradeNetServicezqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"
#include "user/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

void openTradeRoute(const QString& path) {
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path),
                                  nullptr);
}

// The view the loading indicator of an opening covers: the visible navigation stack's.
QWidget* openingIndicatorView() {
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController())
        return nav->view();
    platform::ViewController* top = CommonKit::currentViewController();
    return top ? top->view() : nullptr;
}

} // namespace

void OVRINTradeAccountManagerzqv::ovrin_doOpenLiveAccount() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openTradeRoute(QStringLiteral("/app/login"));
        return;
    }
    if (liveAccount())
        return;
    openTradeRoute(QStringLiteral("/account/recharge"));
}

void OVRINTradeAccountManagerzqv::ovrin_doOpenDemoAccount() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openTradeRoute(QStringLiteral("/app/login"));
        return;
    }
    if (demoAccount())
        return;
    QPointer<QWidget> view = openingIndicatorView();
    if (view)
        showHUDLoading(view);
    ovrin_openMTAccountWithLiveStatus(false, QString(), [view](const OVRINResponseResultzqv& result) {
        if (view)
            dismissHUDLoading(view);
        if (!result.isSuccess()) {
            if (view)
                showHUDMessage(view, result.responseMessage);
            return;
        }
        OVRINAnalyticszqv::logEvent(QStringLiteral("open_demo_account"));
    });
}

void OVRINTradeAccountManagerzqv::ovrin_extendDemoAccountTime() {
    QPointer<QWidget> view = openingIndicatorView();
    if (view)
        showHUDLoading(view);
    OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(
        OVRINModelClass{}, platform::guarded(this, [this, view](const OVRINResponseResultzqv& result) {
            if (view)
                dismissHUDLoading(view);
            if (result.isSuccess())
                ovrin_syncOpenInfoAndAccountList();
            else if (view)
                showHUDMessage(view, result.responseMessage);
        }));
}

// Opening and extending accounts from any screen: the identity gate towards a live account,
// the live account through its opening flow, the demo account and its extension on the
// server, and the alerts and sheets these lead to.

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "foundation/util/NoticePresenter.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"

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

OVRINTradeAccountPresenter* tradePresenter(const char* what) {
    OVRINTradeAccountPresenter* presenter = OVRINTradeAccountPresenter::shared();
    if (!presenter)
        platform::Log::info(QStringLiteral("trade"), QStringLiteral("no trading screens to show %1").arg(QLatin1String(what)));
    return presenter;
}

void pushIdentityForm(platform::NavigationController* nav) {
    if (OVRINTradeAccountPresenter* presenter = tradePresenter("the identity form"))
        presenter->pushIdentityForm(nav);
}

} // namespace

void OVRINTradeAccountManagerzqv::kycOnController(platform::NavigationController* nav) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openTradeRoute(QStringLiteral("/app/login"));
        return;
    }
    if (!nav)
        return;
    QPointer<platform::NavigationController> target(nav);
    QPointer<QWidget> view = nav->view();
    notice::showBusy(view);
    // A failed fetch leaves the status stored before to decide.
    ovrin_getKycStatusOnCompletionBlock(platform::guarded(this, [this, target, view](bool, const QString&) {
        if (view)
            notice::hideBusy(view);
        if (!target)
            return;
        switch (openInfoStatus()) {
        case OVRINOpenInfoStatus::PendingReview:
            ovrin_showOpenLiveReviewSheet();
            break;
        case OVRINOpenInfoStatus::NotSubmitted: {
            const OVRINTradeOpenAccountInfoModelPtr info = openInfo();
            if (info && !info->email.isEmpty() && !info->mobile.isEmpty()) {
                pushIdentityForm(target);
                break;
            }
            if (OVRINTradeAccountPresenter* presenter = tradePresenter("the contact binding"))
                presenter->pushBindContact(target, [target] {
                    if (target)
                        pushIdentityForm(target);
                });
            break;
        }
        case OVRINOpenInfoStatus::Rejected:
            pushIdentityForm(target);
            break;
        case OVRINOpenInfoStatus::Approved:
            break;
        }
    }));
}

void OVRINTradeAccountManagerzqv::ovrin_showCompletionOpenInfoAlert(platform::ViewController* parent,
                                                                    std::function<void()> completion) {
    if (OVRINTradeAccountPresenter* presenter = tradePresenter("the completion alert"))
        presenter->showCompletionOpenInfoAlert(parent, std::move(completion));
}

void OVRINTradeAccountManagerzqv::ovrin_showReplaceDemoAccountAlert(platform::ViewController* parent,
                                                                    std::function<void()> completion) {
    ovrin_showCompletionOpenInfoAlert(parent, std::move(completion));
}

void OVRINTradeAccountManagerzqv::ovrin_showOpenLiveReviewSheet(std::function<void()> dismissAction) {
    if (OVRINTradeAccountPresenter* presenter = tradePresenter("the review sheet"))
        presenter->showOpenLiveReview(std::move(dismissAction));
}

void OVRINTradeAccountManagerzqv::ovrin_doOpenLiveAccount() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openTradeRoute(QStringLiteral("/app/login"));
        return;
    }
    if (liveAccount()) {
        // Opened but not yet approved: the identity step that the account waits on
        // (the form, or the sheet saying that it is under review).
        if (openInfoStatus() != OVRINOpenInfoStatus::Approved)
            openTradeRoute(QStringLiteral("/account/kyc"));
        return;
    }
    openTradeRoute(QStringLiteral("/account/open/live"));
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
        notice::showBusy(view);
    ovrin_openMTAccountWithLiveStatus(false, QString(), platform::guarded(this, [this, view](const OVRINResponseResultzqv& result) {
        if (view)
            notice::hideBusy(view);
        if (!result.isSuccess()) {
            if (view)
                OVRINBaseNetServicezqv::tellIfFailed(result, view);
            return;
        }
        if (OVRINTradeAccountPresenter* presenter = tradePresenter("the demo account's success sheet"))
            presenter->showDemoAccountOpened();
        ovrin_getMTAccountList();
        OVRINAnalyticszqv::logEvent(QStringLiteral("open_demo_account"));
    }));
}

void OVRINTradeAccountManagerzqv::ovrin_extendDemoAccountTime() {
    QPointer<QWidget> view = openingIndicatorView();
    if (view)
        notice::showBusy(view);
    OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(
        OVRINModelClass{}, platform::guarded(this, [this, view](const OVRINResponseResultzqv& result) {
            if (view)
                notice::hideBusy(view);
            if (result.isSuccess()) {
                ovrin_syncOpenInfoAndAccountList();
                return;
            }
            // The user asked for it here: a refusal is told, not dropped.
            if (view)
                OVRINBaseNetServicezqv::tellIfFailed(result, view);
        }));
}

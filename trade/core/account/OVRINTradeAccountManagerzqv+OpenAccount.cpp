// Opening and extending accounts from any screen: the manager decides, the trading screens
// show (OVRINTradeAccountPresenter): the identity gate towards a live account, the live
// account through its opening flow, the demo account and its extension, and the alerts and
// sheets these lead to.

#include "services/router/OVRINRouterzqv.h"
#include "platform/core/Log.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

void openTradeRoute(const QString& path) {
    OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), path),
                                  nullptr);
}

OVRINTradeAccountPresenter* tradePresenter(const char* what) {
    OVRINTradeAccountPresenter* presenter = OVRINTradeAccountPresenter::shared();
    if (!presenter)
        platform::Log::info(QStringLiteral("trade"), QStringLiteral("no trading screens to show %1").arg(QLatin1String(what)));
    return presenter;
}

} // namespace

void OVRINTradeAccountManagerzqv::kycOnController(platform::NavigationController* nav) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        openTradeRoute(QStringLiteral("/app/login"));
        return;
    }
    if (!nav)
        return;
    if (OVRINTradeAccountPresenter* presenter = tradePresenter("the identity gate"))
        presenter->passIdentityGate(nav);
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
    if (OVRINTradeAccountPresenter* presenter = tradePresenter("the demo account's opening"))
        presenter->openDemoAccount();
}

void OVRINTradeAccountManagerzqv::ovrin_extendDemoAccountTime() {
    if (OVRINTradeAccountPresenter* presenter = tradePresenter("the demo account's extension"))
        presenter->extendDemoAccount();
}

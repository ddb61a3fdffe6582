#include "genius/core/service/OVRINGeniusManagerzqv.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/ViewController.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace {

bool geniusPresenterMissing(const char* flow) {
    if (OVRINGeniusPresenter::shared())
        return false;
    platform::Log::warn(QStringLiteral("genius"), QStringLiteral("no screens to show the %1").arg(QLatin1String(flow)));
    return true;
}

} // namespace

bool OVRINGeniusManagerzqv::isGenius() {
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    return user && user->master();
}

void OVRINGeniusManagerzqv::publish(const QString& orderId,
                                    std::function<void(const OVRINResponseResultzqv& result)> completionBlock) {
    OVRINGeniusNetServicezqv::ovrin_geniusPushOrderWithId(orderId, [completionBlock](const OVRINResponseResultzqv& result) {
        if (completionBlock)
            completionBlock(result);
    });
}

void OVRINGeniusManagerzqv::ovrin_showPublishAlert(platform::ViewController* controller, const QString& orderId,
                                                   std::function<void(const OVRINResponseResultzqv& result)> completionBlock) {
    if (geniusPresenterMissing("publish confirmation"))
        return;
    QPointer<platform::ViewController> screen(controller);
    OVRINGeniusPresenter::shared()->showPublishConfirmation(controller, [screen, orderId, completionBlock] {
        if (OVRINGeniusPresenter* shown = OVRINGeniusPresenter::shared())
            shown->showBusy(screen, true);
        publish(orderId, [screen, completionBlock](const OVRINResponseResultzqv& result) {
            if (OVRINGeniusPresenter* shown = OVRINGeniusPresenter::shared())
                shown->showBusy(screen, false);
            if (completionBlock)
                completionBlock(result);
        });
    });
}

void OVRINGeniusManagerzqv::follow(platform::ViewController* controller, const OVRINGeniusFollowListModelzqv& followModel,
                                   OrderSide side, const QString& volume) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        return;
    }
    if (geniusPresenterMissing("copy flow"))
        return;
    if (!followModel.tradeOpen) {
        OVRINGeniusPresenter::shared()->showMarketClosed(followModel.nextOpenTime, controller);
        return;
    }
    if (!OVRINGeniusPresenter::shared()->ovrin_checkAndHandleEnableSubmit(controller))
        return;

    const GeniusFollowRequest request{followModel.symbol, side, volume, followModel.tp, followModel.sl,
                                      followModel.followOrderId};
    QPointer<platform::ViewController> screen(controller);
    auto openSheet = [screen, request] {
        if (OVRINGeniusPresenter* shown = OVRINGeniusPresenter::shared())
            shown->showFollowSheet(screen, request);
    };
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (defaults.boolean(kGeniusFollowAlertKey)) {
        openSheet();
        return;
    }
    platform::MainQueue::async([screen, openSheet] {
        OVRINGeniusPresenter* shown = OVRINGeniusPresenter::shared();
        if (!shown)
            return;
        shown->showFollowExplanation(screen, [openSheet] {
            platform::UserDefaults& store = platform::UserDefaults::standard();
            store.set(kGeniusFollowAlertKey, true);
            store.synchronize();
            openSheet();
        });
    });
}

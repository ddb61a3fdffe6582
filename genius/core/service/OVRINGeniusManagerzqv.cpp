/*
 * Leads the publishing and copying of orders to the screens, which OVRINGeniusPresenter shows; a
 * flow that needs it and finds none is logged and stops. A copy passes its gates in turn: sign-in,
 * presenter, open market, the presenter's own check, then an explanation until that has been
 * confirmed once. A copy tapped while signed out waits in a single slot; after sign-in its page is
 * polled until it is on top, and the copy enters follow() again from the start. Pages are held
 * through QPointer, as they may be deleted meanwhile.
 */
#include "genius/core/service/OVRINGeniusManagerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "config/ConfigNotifications.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/ViewController.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <optional>

namespace {

bool geniusPresenterMissing(const char* flow) {
    if (OVRINGeniusPresenter::shared())
        return false;
    platform::Log::warn(QStringLiteral("genius"), QStringLiteral("no screens to show the %1").arg(QLatin1String(flow)));
    return true;
}

// A copy tapped while signed out, taken up again once the user has signed in and its page
// is back on top (the sign-in page gone); one at a time, the latest tap wins.
struct GeniusPendingCopy {
    QPointer<platform::ViewController> controller;
    OVRINGeniusFollowListModelzqv model;
    OrderSide side = OrderSide::Buy;
    QString volume;
};

constexpr int kGeniusResumeCheckMs = 200;
constexpr int kGeniusResumeChecks = 300; // a minute for the sign-in page to go

std::optional<GeniusPendingCopy>& geniusPendingCopy() {
    static std::optional<GeniusPendingCopy> pending;
    return pending;
}

// Whether the copy's page is the one on top again.
bool geniusBackOnTop(platform::ViewController* controller) {
    if (!controller || !controller->isVisible())
        return false;
    platform::NavigationController* nav = controller->navigationController();
    // A visible page outside a navigation stack has nothing above it there, so it counts as on
    // top.
    if (!nav || !nav->topViewController())
        return true;
    // The page itself on top, or a page nested in the one on top.
    for (platform::ViewController* up = controller; up; up = up->parentViewController())
        if (up == nav->topViewController())
            return true;
    return false;
}

// Polls until the copy's page is back, one check fewer each time. From 300 checks at 200 ms the
// wait ends after about 60 seconds.
void geniusResumeWhenBack(int checksLeft) {
    std::optional<GeniusPendingCopy>& pending = geniusPendingCopy();
    if (!pending || !pending->controller || checksLeft <= 0 || !OVRINUserManagerzqv::sharedManager().isLogin()) {
        // Running out of checks or losing the page drops the copy. Being signed out only stops the
        // polling: the copy stays for the next sign-in, which starts with the full number of
        // checks.
        if (checksLeft <= 0 || (pending && !pending->controller))
            pending.reset();
        return;
    }
    if (!geniusBackOnTop(pending->controller)) {
        platform::MainQueue::after(std::chrono::milliseconds(kGeniusResumeCheckMs), [checksLeft] { geniusResumeWhenBack(checksLeft - 1); });
        return;
    }
    // Copied out and cleared before follow(), which takes references and may fill the slot again
    // if the user is signed out; clearing afterwards would lose that new copy.
    const GeniusPendingCopy copy = *pending;
    pending.reset();
    OVRINGeniusManagerzqv::follow(copy.controller, copy.model, copy.side, copy.volume);
}

void geniusKeepForSignIn(platform::ViewController* controller, const OVRINGeniusFollowListModelzqv& model, OrderSide side,
                         const QString& volume) {
    static bool observing = false;
    // Replaces an earlier waiting copy. This comes before the early return, as later taps need it
    // too.
    geniusPendingCopy() = GeniusPendingCopy{controller, model, side, volume};
    if (observing)
        return;
    observing = true;
    // A static owner, so the one observer lasts beyond any page that started a copy.
    static QObject owner;
    platform::NotificationCenter::defaultCenter().addObserver(&owner, kUserLoginStateChangeNotification,
                                                              [](const platform::Notification&) {
                                                                  // The same notification tells of sign-outs, which
                                                                  // must not start the polling.
                                                                  if (OVRINUserManagerzqv::sharedManager().isLogin())
                                                                      geniusResumeWhenBack(kGeniusResumeChecks);
                                                              });
}

} // namespace

// False while there is no user.
bool OVRINGeniusManagerzqv::isGenius() {
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    return user && user->master();
}

void OVRINGeniusManagerzqv::publish(const QString& orderId,
                                    std::function<void(const OVRINResponseResultzqv& result)> completionBlock) {
    // Calling an empty std::function throws, so the check lets callers pass no completion.
    OVRINGeniusNetServicezqv::ovrin_geniusPushOrderWithId(orderId, [completionBlock](const OVRINResponseResultzqv& result) {
        if (completionBlock)
            completionBlock(result);
    });
}

// The completion runs only after the user confirms and the server answers; with no presenter or no
// confirmation it is not called.
void OVRINGeniusManagerzqv::ovrin_showPublishAlert(platform::ViewController* controller, const QString& orderId,
                                                   std::function<void(const OVRINResponseResultzqv& result)> completionBlock) {
    if (geniusPresenterMissing("publish confirmation"))
        return;
    QPointer<platform::ViewController> screen(controller);
    OVRINGeniusPresenter::shared()->showPublishConfirmation(controller, [screen, orderId, completionBlock] {
        // The presenter is fetched anew at each step, since it may be gone by the time the user
        // confirms or the answer comes.
        if (OVRINGeniusPresenter* shown = OVRINGeniusPresenter::shared())
            shown->showBusy(screen, true);
        publish(orderId, [screen, completionBlock](const OVRINResponseResultzqv& result) {
            // Busy ends on success and failure alike, and before the completion, which then finds
            // the page usable.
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
        // The copy goes on once the user has signed in.
        geniusKeepForSignIn(controller, followModel, side, volume);
        // The copy is kept before the login page opens, so the sign-in notification finds both the
        // observer and the copy.
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")),
            nullptr);
        return;
    }
    if (geniusPresenterMissing("copy flow"))
        return;
    // A closed market ends the copy here, with the next opening time shown instead of the sheet.
    if (!followModel.tradeOpen) {
        OVRINGeniusPresenter::shared()->showMarketClosed(followModel.nextOpenTime, controller);
        return;
    }
    if (!OVRINGeniusPresenter::shared()->ovrin_checkAndHandleEnableSubmit(controller))
        return;

    const GeniusFollowRequest request{followModel.symbol, side, volume, followModel.tp, followModel.sl,
                                      followModel.followOrderId};
    // The sheet may open much later, after the explanation, so the page is held weakly and reads
    // null once deleted.
    QPointer<platform::ViewController> screen(controller);
    auto openSheet = [screen, request] {
        if (OVRINGeniusPresenter* shown = OVRINGeniusPresenter::shared())
            shown->showFollowSheet(screen, request);
    };
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // Set once the explanation has been confirmed; from then on the sheet opens directly.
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
            // Stored only when the explanation calls back, so one left without confirming is shown
            // again at the next copy.
            store.set(kGeniusFollowAlertKey, true);
            store.synchronize();
            openSheet();
        });
    });
}

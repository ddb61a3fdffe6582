#pragma once

// What the trading-account manager asks the trading screens to show: the manager keeps the
// accounts, fetches and timers and decides when; the screens show. The trading screens
// install theirs at start-up (ovrin_registerTradeClasses); until one is installed nothing
// shows and the request is logged.

#include "foundation/util/InstalledPresenter.h"

#include <functional>

namespace platform {
class NavigationController;
class ViewController;
} // namespace platform

class OVRINTradeAccountPresenter : public InstalledPresenter<OVRINTradeAccountPresenter> {
public:
    virtual ~OVRINTradeAccountPresenter() = default;

    // The demo account's expiry reminder (a band of the remaining time was reached).
    virtual void showDemoAccountExpired() = 0;
    // A demo account was opened: the success sheet; closing it pops the visible stack to
    // its root.
    virtual void showDemoAccountOpened() = 0;
    // The live account's identity is under review; `dismissAction` runs when it closes.
    virtual void showOpenLiveReview(std::function<void()> dismissAction) = 0;
    // The alert asking to complete the account information; its complete button runs
    // `completion`.
    virtual void showCompletionOpenInfoAlert(platform::ViewController* parent, std::function<void()> completion) = 0;
    // The identity gate on the stack: the page binding a phone or e-mail (missing one),
    // whose finish runs `bound`; or the identity form.
    virtual void pushBindContact(platform::NavigationController* nav, std::function<void()> bound) = 0;
    virtual void pushIdentityForm(platform::NavigationController* nav) = 0;
};

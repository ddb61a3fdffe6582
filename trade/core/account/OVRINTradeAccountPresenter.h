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
    // Opens a demo account on the server (OVRINTradeAccountManagerzqv::ovrin_openMTAccountWithLiveStatus)
    // under a loading indicator: a refusal shows the server's message; success the demo-opened
    // sheet, a list read and the "open_demo_account" event.
    virtual void openDemoAccount() = 0;
    // Extends the demo account under a loading indicator; on success the accounts are synced,
    // a refusal shows the server's message.
    virtual void extendDemoAccount() = 0;
    // The identity gate towards a live account on the stack: the identity status read under
    // a loading indicator, then under review the review sheet, rejected the identity form,
    // never submitted the form too (after binding a phone and an e-mail when one is missing).
    virtual void passIdentityGate(platform::NavigationController* nav) = 0;
    // The user switched to the demo (the live) account: said on the top screen.
    virtual void showAccountSwitched(bool demo) = 0;
};

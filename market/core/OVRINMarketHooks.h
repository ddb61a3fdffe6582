#pragma once

#include <functional>

// What the market data core asks of the trading side, which installs it when it lands:
//   demoAccountCurrent   a user is signed in and the demo account is the current one
//   raiseClosedDealUnread  a trade result arrived: mark the closed deals unread
//   hasLiveAccount      the signed-in user holds a live trading account
//   openLiveAccount     starts the opening of a live account
// Until installed the live account counts as current, trade results only show their
// toast, nobody holds a live account and opening one asks the user to sign in.
struct OVRINMarketHooks {
    std::function<bool()> demoAccountCurrent;
    std::function<void()> raiseClosedDealUnread;
    std::function<bool()> hasLiveAccount;
    std::function<void()> openLiveAccount;

    static OVRINMarketHooks& shared() {
        static OVRINMarketHooks hooks;
        return hooks;
    }
    static bool isDemoAccountCurrent() {
        const auto& hook = shared().demoAccountCurrent;
        return hook && hook();
    }
    static bool holdsLiveAccount() {
        const auto& hook = shared().hasLiveAccount;
        return hook && hook();
    }
};

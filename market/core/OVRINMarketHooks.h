#pragma once

#include <functional>

// What the market data core asks of the trading side, which installs it when it lands:
//   demoAccountCurrent   a user is signed in and the demo account is the current one
//   raiseClosedDealUnread  a trade result arrived: mark the closed deals unread
// Until installed the live account counts as current and trade results only show their
// toast.
struct OVRINMarketHooks {
    std::function<bool()> demoAccountCurrent;
    std::function<void()> raiseClosedDealUnread;

    static OVRINMarketHooks& shared() {
        static OVRINMarketHooks hooks;
        return hooks;
    }
    static bool isDemoAccountCurrent() {
        const auto& hook = shared().demoAccountCurrent;
        return hook && hook();
    }
};

#pragma once

#include <functional>

// What the market data core asks of the trading side, which installs it when it lands:
//   demoAccountCurrent   a user is signed in and the demo account is the current one
// Until installed the live account counts as current. (The messages of the user's own topic
// go to its reader's handlers: market/core/usertopic/UserTopic.h.)
struct OVRINMarketHooks {
    std::function<bool()> demoAccountCurrent;

    static OVRINMarketHooks& shared() {
        static OVRINMarketHooks hooks;
        return hooks;
    }
    static bool isDemoAccountCurrent() {
        const auto& hook = shared().demoAccountCurrent;
        return hook && hook();
    }
};

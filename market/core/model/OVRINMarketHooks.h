#pragma once

#include <QString>
#include <functional>

// What the market data core asks of the trading side, which installs it when it lands:
//   demoAccountCurrent   a user is signed in and the demo account is the current one
//   raiseClosedDealUnread  a trade result arrived: mark the closed deals unread
//   refreshPositions     a trade result arrived (a close by the server, a copy following its
//                        genius): load the positions and the capital again at once
//   reloadShownClosedDeals a trade result's toast was tapped: when the closed deals are the
//                          list on screen, load them again and answer true (the toast's
//                          link is then not opened)
//   accountsChanged        the server says the user's trading accounts changed (one opened,
//                          the identity decided): read them again
//   fundingChanged         the server says a deposit or withdrawal of the user (its number
//                          given) was made or changed status: the funding screens read again
//   fundsChanged           the same message, for the trading side: the money moved in or out
//                          of the user's accounts, their capital and money movements read again
// Until installed the live account counts as current and trade results only show their
// toast.
struct OVRINMarketHooks {
    std::function<bool()> demoAccountCurrent;
    std::function<void()> raiseClosedDealUnread;
    std::function<void()> refreshPositions;
    std::function<bool()> reloadShownClosedDeals;
    std::function<void()> accountsChanged;
    std::function<void(const QString& orderNo)> fundingChanged;
    std::function<void()> fundsChanged;

    static OVRINMarketHooks& shared() {
        static OVRINMarketHooks hooks;
        return hooks;
    }
    static bool isDemoAccountCurrent() {
        const auto& hook = shared().demoAccountCurrent;
        return hook && hook();
    }
};

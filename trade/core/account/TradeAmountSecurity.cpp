/*
 * Keeps the flag for hiding amounts in the user defaults and stores it before posting the
 * notification, so a card that calls isHidden() in response reads the new value.
 */
#include "trade/core/account/TradeAmountSecurity.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"

namespace amount_security {

bool isHidden() { return platform::UserDefaults::standard().boolean(kAmountSecurityKey); }

void setHidden(bool hidden) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(kAmountSecurityKey, hidden);
    defaults.synchronize();
    platform::NotificationCenter::defaultCenter().post(kAmountSecurityChangedNotification);
}

} // namespace amount_security

/*
 * Answers questions about an account from its stored fields and the clock.
 */
#include "trade/core/account/OVRINTradeAccountModelzqv.h"

#include "platform/core/Clock.h"

bool OVRINTradeAccountModelzqv::u_isExpired() const {
    const double expirySeconds = expireTime / 1000;
    // Both sides keep their fractions: 1500 ms compares as 1.5 seconds.
    const double nowSeconds = double(platform::Clock::nowMs()) / 1000;
    return expirySeconds > 0 && expirySeconds < nowSeconds;
}

bool OVRINTradeAccountModelzqv::isDemoAccount() const { return accountType == kTradeAccountTypeDemo; }

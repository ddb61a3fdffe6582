#pragma once

#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/ExactDecimal.h"

namespace sandbox::welcome_rewards {

// What the broker gives a new user, in USD, as decimal texts: the offer the app quotes
// ("/activity/welcome/bonusInfo") and the rewards desk that pays it read the same figures.
inline constexpr const char* kRegisterCashback = "10";    // the welcome coupon, claimable at once
inline constexpr const char* kFirstDepositCoupon = "20";  // the coupon claimable after the first deposit
inline constexpr const char* kDepositTask = "20";         // the first-deposit task
// The identity task pays the identity cash bonus (broker_terms::kKycCashBonus), which the
// reviewer's approval books as the live account's credit; the rewards desk pays nothing more.
inline constexpr const char* kKycTask = broker_terms::kKycCashBonus;
inline constexpr const char* kTradeTask = "15";           // the first-lots task
// Binding a phone number or an e-mail address, paid once on the user's first bind. The
// offer of the binding page quotes it on its own; it is not part of the new-user bonus.
inline constexpr const char* kBindAccount = "5";

// Everything above: the new-user bonus as a whole.
inline ExactDecimal total() {
    ExactDecimal sum;
    for (const char* part : {kRegisterCashback, kFirstDepositCoupon, kDepositTask, kKycTask, kTradeTask})
        sum += ExactDecimal::of(part);
    return sum;
}

} // namespace sandbox::welcome_rewards

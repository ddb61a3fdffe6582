#pragma once

#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINFirstDepositNoviceRechargeModelzqv.h"

// What a deposit earns on the activity page, worked out on the device for a tier or an
// amount the user chose (`money` of the holder):
//   1. bonus = money x the activity's cashbackFactor;
//   2. cash = the cash reward of the last tier reached walking the tiers in the server's
//      order, stopping at the first tier whose money is above the amount ("0" below the
//      first);
//   3. a limited-time activity caps cash at what the user may still collect
//      (cashBonusLimit - acquiredCashBonus, never below 0);
//   4. the channel's percentages add money x rewardCashback % to the bonus and
//      money x rewardCashbonus % to cash, after the cap.
// Sums and products are exact decimals, nothing is rounded; comparisons are exact.
namespace activity_bonus {

// A copy of the holder (every field, the transfer offer copied too) with `bonus` and
// `cashReward` set to the figures; none without a holder.
OVRINFirstDepositNoviceRechargeModelPtr calculate(const OVRINFirstDepositNoviceRechargeModelPtr& holder,
                                                  const OVRINActivityDepositInfoModelzqv* info,
                                                  const OVRINChannelModelzqv* channel);

} // namespace activity_bonus

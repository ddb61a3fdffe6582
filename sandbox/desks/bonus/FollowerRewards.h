#pragma once

#include "sandbox/desks/trade/ExactDecimal.h"

#include <optional>

namespace sandbox::follower_rewards {

// The cashback the broker pays a follower for one copied order, by the order's lots, in
// USD. The front configuration ("followerRewardRule") quotes these tiers and the rewards
// desk pays from them, so the copy sheet shows what is paid.
struct Tier {
    const char* startVolume; // lots where the tier begins, included
    const char* endVolume;   // lots where it ends, included
    const char* reward;
};

inline constexpr Tier kTiers[] = {
    {"0.01", "1", "5"},
    {"1.01", "5", "12"},
    {"5.01", "20", "30"},
};

// The reward of a copy of these lots: the first tier holding them; lots past every tier get
// the reward of the tier ending last; lots below the first tier or between two get none.
inline ExactDecimal rewardFor(const ExactDecimal& lots) {
    std::optional<Tier> widest;
    for (const Tier& tier : kTiers) {
        if (!widest || ExactDecimal::of(widest->endVolume) < ExactDecimal::of(tier.endVolume))
            widest = tier;
        if (ExactDecimal::of(tier.startVolume) <= lots && lots <= ExactDecimal::of(tier.endVolume))
            return ExactDecimal::of(tier.reward);
    }
    if (widest && ExactDecimal::of(widest->endVolume) < lots)
        return ExactDecimal::of(widest->reward);
    return ExactDecimal();
}

} // namespace sandbox::follower_rewards

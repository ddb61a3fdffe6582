#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"

#include <QString>
#include <functional>
#include <optional>

// The terms of a deposit channel as the server offers them now: the channel (commission,
// limits, open type) from the channel list and its exchange rate. Pages handed a channel by
// a link take its id only and read the figures from here, so that a link never sets the fee
// or the rate a page shows.
namespace deposit_channel_terms {

struct Terms {
    OVRINChannelModelzqv channel;
    std::optional<OVRINChannelRateModelzqv> rate; // none: the channel pays in USD
};

// Calls back once with the channel of that id and its rate, or with none and the server's
// message when the server offers no such channel (or could not be asked).
void fetch(qint64 channelId, std::function<void(const std::optional<Terms>& terms, const QString& message)> done);

} // namespace deposit_channel_terms

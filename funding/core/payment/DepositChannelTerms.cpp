/*
 * Looks a channel up in two chained requests: the channel list first, then, only if it holds the
 * id, the exchange rate. The caller's callback travels through both and runs at the end of
 * whichever path is taken.
 */
#include "funding/core/payment/DepositChannelTerms.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"

#include <memory>

namespace deposit_channel_terms {

void fetch(qint64 channelId, std::function<void(const std::optional<Terms>& terms, const QString& message)> done) {
    // Shared because the list handler and the nested rate handler both hold the one callback.
    auto callback = std::make_shared<std::function<void(const std::optional<Terms>&, const QString&)>>(std::move(done));
    OVRINVashelNetServicezqv::ovrin_getChannelListWithModelClass<OVRINChannelModelzqv>(
        [channelId, callback](const OVRINResponseResultzqv& listed) {
            // Copied out of the list, since the rate answer comes later. An id of 0 matches
            // nothing.
            std::optional<OVRINChannelModelzqv> found;
            if (const auto* channels = listed.responseDataAs<QList<OVRINChannelModelzqv>>())
                for (const OVRINChannelModelzqv& channel : *channels)
                    if (channel.channelId == channelId && channelId != 0)
                        found = channel;
            // The server's own message is passed on only when the list request failed with a text;
            // a missing channel gets the localised one.
            if (!listed.isSuccess() || !found) {
                (*callback)(std::nullopt, listed.isSuccess() || listed.responseMessage.isEmpty()
                                              ? NSLocalizedString(QStringLiteral("Vashel_Channel_Unavailable"))
                                              : listed.responseMessage);
                return;
            }
            OVRINVashelNetServicezqv::ovrin_getChannelRateWithChannelId<OVRINChannelRateModelzqv>(
                channelId, [channel = *found, callback](const OVRINResponseResultzqv& rated) {
                    Terms terms{channel, std::nullopt};
                    if (const auto* rate = rated.responseDataAs<OVRINChannelRateModelzqv>(); rated.isSuccess() && rate)
                        terms.rate = *rate;
                    (*callback)(terms, QString());
                });
        });
}

} // namespace deposit_channel_terms

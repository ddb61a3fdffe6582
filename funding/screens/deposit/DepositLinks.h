#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINChannelRateModelzqv.h"

#include <QString>

// The router links the deposit pages open: their own neighbours and the pages of the
// card, remittance and USDT deposits and of the funding records, which are reached by
// route only.
namespace platform {
class ViewController;
}

namespace deposit_links {

// "tradix://qvx" + path.
QString link(const QString& path);
// The deposit and withdrawal records.
QString history();
// The saved-card page that carries on a card deposit of the amount through the channel:
// the channel's id and the amount only (the page reads the channel's terms from the server).
QString cardDeposit(const OVRINChannelModelzqv& channel, const QString& amount);
// The page of a remittance order just made.
QString remittanceOrder(qint64 remitId);
QString remittanceOrder(qint64 remitId, bool fromRecord);
// The USDT networks that carry on a USDT deposit of the amount, likewise.
QString usdtNetworks(const OVRINChannelModelzqv& channel, const QString& amount);
// The status page of a deposit order just paid.
QString depositStatus(const QString& orderNo);
// The remittance (type 2) or USDT (type 3) orders.
QString orderList(qint64 channelType);
// Opens the status page of the order just paid over `page` and then takes `page` (only
// it) out of its navigation stack, so that the status page sits where it was.
void openDepositStatusInPlaceOf(platform::ViewController& page, const QString& orderNo);

// The Markets tab.
QString markets();

} // namespace deposit_links

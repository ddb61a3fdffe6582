#pragma once

#include <QString>

// The router links the deposit pages open: their own neighbours and the pages of the
// card, remittance and USDT deposits and of the funding records, which are reached by
// route only.
namespace deposit_links {

// "tradix://qvx" + path.
QString link(const QString& path);
// The deposit and withdrawal records.
QString history();
// The saved-card page that carries on a card deposit of the amount.
QString cardDeposit(qint64 channelId, const QString& amount);
// The page of a remittance order just made.
QString remittanceOrder(qint64 remitId);
// The USDT networks that carry on a USDT deposit of the amount.
QString usdtNetworks(qint64 channelId, const QString& amount);
// The status page of a deposit order just paid.
QString depositStatus(const QString& orderNo);
// The remittance (type 2) or USDT (type 3) orders.
QString orderList(qint64 channelType);
// The Markets tab.
QString markets();

} // namespace deposit_links

/*
 * Supplies the current account to trade requests.
 */
#include "trade/core/account/OVRINTradeBaseNetServicezqv.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

QVariantMap OVRINTradeBaseNetServicezqv::mt_parms(const QVariantMap& parms) {
    QVariantMap out;
    if (const OVRINTradeAccountModelPtr current = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
        current && !current->accountId.isEmpty())
        out.insert(QStringLiteral("accountId"), current->accountId);
    // Must come last: with current account "A" and a given accountId "B", "B" replaces "A".
    out.insert(parms);
    return out;
}

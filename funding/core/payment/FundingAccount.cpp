/*
 * Builds request parameters on top of the live account's id.
 */
#include "funding/core/payment/FundingAccount.h"

#include "trade/core/account/TradeAccounts.h"

namespace funding_account {

QVariantMap liveAccountWithParms(const QVariantMap& parms) {
    QVariantMap out;
    const OVRINTradeAccountModelPtr live = TradeAccounts::shared().liveAccount();
    if (live && !live->accountId.isEmpty())
        out.insert(QStringLiteral("accountId"), live->accountId);
    // Inserted last, so a given `accountId` replaces the live one.
    out.insert(parms);
    return out;
}

} // namespace funding_account

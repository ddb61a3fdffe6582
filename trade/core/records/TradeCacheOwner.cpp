#include "trade/core/records/TradeCacheOwner.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace trade_cache {

QString currentOwner() {
    const QString userId = OVRINUserManagerzqv::sharedManager().signedInUserId();
    const OVRINTradeAccountModelPtr account = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    if (userId.isEmpty() || !account || account->accountId.isEmpty())
        return QString();
    return userId + QLatin1Char('/') + account->accountId;
}

} // namespace trade_cache

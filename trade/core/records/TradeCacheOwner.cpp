#include "trade/core/records/TradeCacheOwner.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace trade_cache {

QString currentOwner() {
    const OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    const OVRINTradeAccountModelPtr account = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    if (!session.isLogin() || !session.user() || !account || account->accountId.isEmpty())
        return QString();
    return session.user()->userId + QLatin1Char('/') + account->accountId;
}

} // namespace trade_cache

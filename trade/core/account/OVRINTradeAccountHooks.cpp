#include "trade/core/account/OVRINTradeAccountHooks.h"

#include "foundation/network/OVRINNetworkHooks.h"
#include "market/core/model/OVRINMarketHooks.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

bool tradeDemoAccountCurrent() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return false;
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    return status == OVRINTradeAccountStatus::DemoOnly || status == OVRINTradeAccountStatus::DemoCurrent;
}

} // namespace

void ovrin_installTradeHooks() {
    OVRINNetworkHooks::shared().currentAccountId = [] {
        return OVRINTradeAccountManagerzqv::shardManager().currentAccountId();
    };
    OVRINMarketHooks::shared().demoAccountCurrent = tradeDemoAccountCurrent;
    OVRINMarketHooks::shared().accountsChanged = [] {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    };
    OVRINMarketHooks::shared().refreshPositions = [] {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_followTradeResult();
    };
    OVRINMarketHooks::shared().fundsChanged = [] {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_followFundsChanged();
    };
}

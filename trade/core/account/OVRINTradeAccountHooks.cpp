/*
 * Fills the function slots of the network layer, the market core and the user topic with calls
 * into the trading side, so those layers need not know it. The topic handlers test the login when
 * a message arrives and drop it for a signed-out user. They ignore the message's contents and use
 * it only as a signal to the account manager.
 */
#include "trade/core/account/OVRINTradeAccountHooks.h"

#include "foundation/network/OVRINNetworkHooks.h"
#include "market/core/model/OVRINMarketHooks.h"
#include "market/core/usertopic/UserTopic.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/records/OVRINClosePositionUnreadManager.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace {

// The login is tested first, so the manager's status counts only for a signed-in user.
bool tradeDemoAccountCurrent() {
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return false;
    const OVRINTradeAccountStatus status = OVRINTradeAccountManagerzqv::shardManager().status();
    return status == OVRINTradeAccountStatus::DemoOnly || status == OVRINTradeAccountStatus::DemoCurrent;
}

} // namespace

void ovrin_installTradeHooks() {
    // Asks the manager at each call instead of keeping the id, so a switch of account shows in the
    // next call.
    OVRINNetworkHooks::shared().currentAccountId = [] {
        return OVRINTradeAccountManagerzqv::shardManager().currentAccountId();
    };
    OVRINMarketHooks::shared().demoAccountCurrent = tradeDemoAccountCurrent;
    // The user's own topic: each kind of the trading side's objects to its live state.
    UserTopic::Handlers& topic = UserTopic::shared().handlers();
    topic.tradeResult = [](const user_topic::TradeResult&) {
        if (!OVRINUserManagerzqv::sharedManager().isLogin())
            return;
        // Only a trade result raises the unread mark; changed orders lead to the same follow-up
        // without it.
        OVRINClosePositionUnreadManager::sharedManager().setHaveUnread(true);
        OVRINTradeAccountManagerzqv::shardManager().ovrin_followTradeResult();
    };
    topic.ordersChanged = [](const user_topic::OrdersChanged&) {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_followTradeResult();
    };
    topic.accountsChanged = [](const user_topic::AccountsChanged&) {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    };
    topic.identityChanged = [](const user_topic::IdentityChanged&) {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_syncOpenInfoAndAccountList();
    };
    topic.fundsMoved = [](const user_topic::FundsMoved&) {
        if (OVRINUserManagerzqv::sharedManager().isLogin())
            OVRINTradeAccountManagerzqv::shardManager().ovrin_followFundsChanged();
    };
}

/*
 * Answers a router link by switching accounts instead of showing a page; the access check passes
 * every link, and the conditions are tested, without any message, when the link is handled.
 */
#include "trade/core/account/OVRINSwitchToDemoAccountHandlerzqv.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

bool OVRINSwitchToDemoAccountHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&,
                                                                                   const OVRINRouterItemzqv&) {
    return true;
}

void OVRINSwitchToDemoAccountHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    if (!OVRINUserManagerzqv::sharedManager().isLogin())
        return;
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    const OVRINTradeAccountModelPtr demo = manager.demoAccount();
    // An account object with an empty id counts as no account.
    if (!demo || demo->accountId.isEmpty())
        return;
    if (manager.status() == OVRINTradeAccountStatus::LiveCurrent)
        manager.selectDemo();
}

/*
 * Lets every route through its access check unexamined, leaving any condition on the opening to
 * the shared trading-account manager it calls next.
 */
#include "trade/screens/opening/OVRINOpenAccountHandler.h"

#include "trade/core/account/OVRINTradeAccountManagerzqv.h"

bool OVRINOpenAccountHandler::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINOpenAccountHandler::ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount();
}

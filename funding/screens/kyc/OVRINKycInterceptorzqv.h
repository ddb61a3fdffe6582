#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The guard of routes that need an approved identity (withdrawals). It lets the route open
// only on the approved status the trading-account manager holds for the signed-in user;
// any other status shows the alert asking for the identity check, whose button starts the
// identity flow. When the manager holds no status (just signed in, or its fetch failed)
// the guard asks the server first and opens the route again once the answer says approved.
class OVRINKycInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}

    // The alert asking for the identity check.
    static void showIdentityRequiredAlert();
};

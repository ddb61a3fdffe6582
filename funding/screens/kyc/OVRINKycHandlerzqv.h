#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The handler of the identity route: opens no page of its own but starts the identity flow
// (the identity gate of the trading-account manager) on the navigation stack of the
// top-most page; a page presented over it is dismissed first, without animation.
class OVRINKycHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) override { return true; }
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;

    // The identity flow from the top-most page; nothing without a navigation stack there.
    static void openIdentityFlow();
};

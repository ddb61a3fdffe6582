#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The first guard of the deposit route: a signed-in user without an e-mail address is
// asked to bind one (and, once bound, the deposit page opens a quarter of a second later);
// one with an address goes on to OVRINFirstDepositInterceptorzqv. It always takes the
// opening over; for a signed-out user it does nothing (a sign-in guard stands before it).
class OVRINUnionEmailDepositInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}

    static void openBindingPage();
};

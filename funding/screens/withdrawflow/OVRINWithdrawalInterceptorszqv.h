#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The first-deposit guard of the withdrawal route. A user the held bonus information
// says has deposited goes on. Otherwise the server is asked (the held information may be
// missing or older than a deposit just made): the route opens again once it says the user
// has deposited; else the alert offers the deposit route.
class OVRINDepositInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}

    static void showDepositFirstAlert();
};

// The channel guard of the withdrawal route: loads the withdrawal channels and pushes the
// channel list (several EPAY or ZOTA channels) or the amount page (one) itself; the router
// opens nothing. A failed load or no usable channel says why and opens nothing.
class OVRINWithdrawalInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}
};

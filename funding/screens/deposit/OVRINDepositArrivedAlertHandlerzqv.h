#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The route of the deposit-arrived link, "ovrin://qvx/deposit/arrived": shows the
// deposit-arrived alert with the rewards of the link's query over the top page.
//
// The amounts come from the link, so the alert opens only for a link a push of the
// user's push channel brought, and only once (OVRINDepositArrivedPushes): the same link
// from a web page, a menu or a deep link shows nothing.
class OVRINDepositArrivedAlertHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The handler of the live-account opening route: it never lets the router build a page and
// hands every opening to the trading-account manager's live-account opening.
class OVRINOpenAccountHandler : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

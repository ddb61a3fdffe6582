#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// A guard of account-opening routes: a page presented over the top is dismissed first
// (without animation) and the route opens again from the page beneath once it has gone;
// it opens only from a page inside a navigation stack, otherwise it is refused.
class OVRINOpenLiveAccountInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}
};

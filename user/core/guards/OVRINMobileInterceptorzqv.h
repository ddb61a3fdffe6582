#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// Route guard: lets the route open when the signed-in user has a phone number bound;
// otherwise asks, in an alert, to bind one, and its confirm button pushes the binding page
// for a phone on the top screen's navigation stack. Signed out, it opens the sign-in page.
class OVRINMobileInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}
};

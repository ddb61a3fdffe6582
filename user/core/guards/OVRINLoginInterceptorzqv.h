#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// Route guard: lets the route open while a user is signed in; otherwise opens the sign-in
// page instead. Once signed in, the user opens the route again.
class OVRINLoginInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}

    // Opens the sign-in page from the top screen.
    static void openSignInPage();
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

namespace platform {
class ViewController;
} // namespace platform

// The guard of the deposit route that chooses the deposit page: it asks the back end for
// the user's deposit activity and pushes the activity deposit page while one runs (for a
// first-deposit activity with its transfer offer) or the deposit channel list otherwise,
// with the tab bar hidden, on the navigation stack of the page on top (a presented page
// is closed first and its presenter used). It always takes the opening over.
class OVRINFirstDepositInterceptorzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) override {}

    // The choice and the push, as the guard runs them.
    static void openDepositPage();
    // The page the deposit road opens on: the page on top; a presented page is closed at
    // once and its presenter used.
    static platform::ViewController* depositHost();
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The route of the rankings page ("/app/master/ranking"): a signed-in user gets the page
// pushed, on the genius ranking when the link's "type" is "master"; anybody else is sent
// to sign in (the page does not open afterwards). It never blocks a route.
class OVRINRankHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// Handler of the "/app/help" route (the help centre the back end's menus link to): opens
// the help centre's web page in the in-app browser.
class OVRINHelpCentreHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// Handler of the "/app/account" route (the trading accounts the back end's menus link
// to): brings the user to the Trade tab, which holds the account cards.
class OVRINTradeAccountsHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The handler of "ovrin://qvx/app/switch/demo": makes the signed-in user's demo account
// current when the live account is, and opens no page. Nothing happens signed out,
// without a demo account of the user's, or when the demo account is already current.
class OVRINSwitchToDemoAccountHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

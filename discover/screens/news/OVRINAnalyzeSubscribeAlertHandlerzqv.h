#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The route that shows the alert for "symbolCode" over the top page, for the symbol page's
// own subscription control.
class OVRINAnalyzeSubscribeAlertHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The handler of the route "/quotation/detail?symbolCode=...": it always lets the link
// open, and opens the symbol detail page with the link's query.
class OVRINQuotationDetailHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

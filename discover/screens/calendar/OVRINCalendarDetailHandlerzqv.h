#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"

// The route of an event's detail page: the event comes as the JSON of one calendar row in
// the query's "jsonParam". A link without a usable event opens nothing. The route's guard
// asks for a signed-in user first, as the calendar's own rows do.
class OVRINCalendarDetailHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
};

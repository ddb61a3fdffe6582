#pragma once

#include "services/router/OVRINRouterItemzqv.h"

#include <QUrl>

// Route guards and route handlers. The route table names them by class name; the router
// makes one through the type registry each time it runs a route and lets it go when the
// call returns, so work that goes on afterwards (a request, an alert's button) must not
// hold on to the object: guards and handlers keep no state.
//
// A guard answers whether the route may open (and takes its own action when it may not,
// such as opening the sign-in page) and leaves the page opening alone. A handler answers
// true and opens the page in its own way.
class QZRRouterOpenInterceptor {
public:
    virtual ~QZRRouterOpenInterceptor() = default;

    // True lets the opening go on; false stops it. `url` is invalid when the opened text
    // did not parse.
    virtual bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) = 0;
    // Opens the page in the class's own way. Guards leave it empty.
    virtual void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) = 0;
};

#include "app/router/OVRINRouterRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "app/web/OVRINWebViewControllerzqv.h"

void ovrin_registerRouterClasses() {
    // The browser route's page, which web addresses opened through the router also reach.
    OVRINRouterzqv::registerClass<OVRINWebViewControllerzqv>(QStringLiteral("OVRINWebViewControllerzqv"));
}

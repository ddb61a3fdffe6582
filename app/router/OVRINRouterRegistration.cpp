#include "app/router/OVRINRouterRegistration.h"

#include "app/router/OVRINBrowserPlaceholderViewControllerzqv.h"
#include "app/router/OVRINRouterzqv.h"

void ovrin_registerRouterClasses() {
    // The browser route's page until the in-app web page registers itself under its name;
    // registering it first or later leaves the real page in place.
    const QString webPage = QStringLiteral("OVRINWebViewControllerzqv");
    if (!platform::TypeRegistry::shared().contains(webPage))
        OVRINRouterzqv::registerClass<OVRINBrowserPlaceholderViewControllerzqv>(webPage);
}

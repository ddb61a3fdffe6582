/*
 * Maps two class-name strings to the web page and help centre types, so that the router can find
 * each type by its string.
 */
#include "surfaces/bases/web/OVRINWebRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINHelpCentreHandlerzqv.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"

void ovrin_registerWebClasses() {
    OVRINRouterzqv::registerClass<OVRINWebViewControllerzqv>(QStringLiteral("OVRINWebViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHelpCentreHandlerzqv>(QStringLiteral("OVRINHelpCentreHandlerzqv"));
}

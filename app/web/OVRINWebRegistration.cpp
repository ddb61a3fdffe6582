#include "app/web/OVRINWebRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "app/web/OVRINHelpCentreHandlerzqv.h"
#include "app/web/OVRINWebViewControllerzqv.h"

void ovrin_registerWebClasses() {
    OVRINRouterzqv::registerClass<OVRINWebViewControllerzqv>(QStringLiteral("OVRINWebViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHelpCentreHandlerzqv>(QStringLiteral("OVRINHelpCentreHandlerzqv"));
}

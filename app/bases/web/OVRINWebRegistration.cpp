#include "app/bases/web/OVRINWebRegistration.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "app/bases/web/OVRINHelpCentreHandlerzqv.h"
#include "app/bases/web/OVRINWebViewControllerzqv.h"

void ovrin_registerWebClasses() {
    OVRINRouterzqv::registerClass<OVRINWebViewControllerzqv>(QStringLiteral("OVRINWebViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHelpCentreHandlerzqv>(QStringLiteral("OVRINHelpCentreHandlerzqv"));
}

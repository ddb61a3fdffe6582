#include "app/screens/developer/OVRINDeveloperRegistration.h"

#ifdef OVRIN_DEVELOPER_BUILD
#include "app/screens/developer/OVRINTestViewControllerzqv.h"
#include "app/screens/developer/OVRINUITestViewControllerzqv.h"
#include "app/services/router/OVRINRouterzqv.h"
#endif

void ovrin_registerDeveloperClasses() {
#ifdef OVRIN_DEVELOPER_BUILD
    OVRINRouterzqv::registerClass<OVRINTestViewControllerzqv>(QStringLiteral("OVRINTestViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUITestViewControllerzqv>(QStringLiteral("OVRINUITestViewControllerzqv"));
#endif
}

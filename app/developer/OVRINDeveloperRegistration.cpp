#include "app/developer/OVRINDeveloperRegistration.h"

#ifdef OVRIN_DEVELOPER_BUILD
#include "app/developer/OVRINTestViewControllerzqv.h"
#include "app/developer/OVRINUITestViewControllerzqv.h"
#include "app/router/OVRINRouterzqv.h"
#endif

void ovrin_registerDeveloperClasses() {
#ifdef OVRIN_DEVELOPER_BUILD
    OVRINRouterzqv::registerClass<OVRINTestViewControllerzqv>(QStringLiteral("OVRINTestViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUITestViewControllerzqv>(QStringLiteral("OVRINUITestViewControllerzqv"));
#endif
}

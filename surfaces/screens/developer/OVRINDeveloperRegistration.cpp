/*
 * Ties two page types to their class-name strings in the router. Without OVRIN_DEVELOPER_BUILD
 * neither the includes nor the calls are compiled, and the function is empty.
 */
#include "surfaces/screens/developer/OVRINDeveloperRegistration.h"

#ifdef OVRIN_DEVELOPER_BUILD
#include "surfaces/screens/developer/OVRINTestViewControllerzqv.h"
#include "surfaces/screens/developer/OVRINUITestViewControllerzqv.h"
#include "services/router/OVRINRouterzqv.h"
#endif

void ovrin_registerDeveloperClasses() {
#ifdef OVRIN_DEVELOPER_BUILD
    OVRINRouterzqv::registerClass<OVRINTestViewControllerzqv>(QStringLiteral("OVRINTestViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUITestViewControllerzqv>(QStringLiteral("OVRINUITestViewControllerzqv"));
#endif
}

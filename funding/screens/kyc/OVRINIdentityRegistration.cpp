/*
 * Fills two registries keyed by name, the router's for pages and route handlers and the platform
 * type registry's for one view, so that other code can create these classes from a string.
 */
#include "funding/screens/kyc/OVRINIdentityRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/kyc/OVRINCountrySelectViewControllerzqv.h"
#include "funding/screens/kyc/OVRINKycHandlerzqv.h"
#include "funding/screens/kyc/OVRINKycInterceptorzqv.h"
#include "funding/screens/kyc/OVRINOpenRealNameFillViewControllerzqv.h"
#include "funding/screens/kyc/OVRINRegionUpdateViewControllerzqv.h"
#include "funding/screens/kyc/OVRINTradeKYCViewzqv.h"
#include "platform/core/TypeRegistry.h"

void ovrin_registerIdentityClasses() {
    // The keys are plain strings the compiler does not check against the code that looks them up:
    // changing one here still builds, and a lookup under the old name then no longer finds this
    // entry.
    OVRINRouterzqv::registerClass<OVRINOpenRealNameFillViewControllerzqv>(QStringLiteral("OVRINOpenRealNameFillViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINRegionUpdateViewControllerzqv>(QStringLiteral("OVRINRegionUpdateViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCountrySelectViewControllerzqv>(kCountryPickerPageClassName);
    OVRINRouterzqv::registerClass<OVRINKycHandlerzqv>(QStringLiteral("OVRINKycHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINKycInterceptorzqv>(QStringLiteral("OVRINKycInterceptorzqv"));
    // The identity status banner other pages place (the invite page), made by its name.
    platform::TypeRegistry::shared().add<platform::View, OVRINTradeKYCViewzqv>(QStringLiteral("OVRINTradeKYCViewzqv"),
                                                                             {QStringLiteral("inviteStyle")});
}

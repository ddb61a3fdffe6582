#include "funding/kyc/OVRINIdentityRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "funding/kyc/OVRINCountrySelectViewControllerzqv.h"
#include "funding/kyc/OVRINKycHandlerzqv.h"
#include "funding/kyc/OVRINKycInterceptorzqv.h"
#include "funding/kyc/OVRINOpenRealNameFillViewControllerzqv.h"
#include "funding/kyc/OVRINRegionUpdateViewControllerzqv.h"

void ovrin_registerIdentityClasses() {
    OVRINRouterzqv::registerClass<OVRINOpenRealNameFillViewControllerzqv>(QStringLiteral("OVRINOpenRealNameFillViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINRegionUpdateViewControllerzqv>(QStringLiteral("OVRINRegionUpdateViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCountrySelectViewControllerzqv>(kCountryPickerPageClassName);
    OVRINRouterzqv::registerClass<OVRINKycHandlerzqv>(QStringLiteral("OVRINKycHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINKycInterceptorzqv>(QStringLiteral("OVRINKycInterceptorzqv"));
}

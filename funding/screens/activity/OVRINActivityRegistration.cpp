#include "funding/screens/activity/OVRINActivityRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/activity/OVRINFirstDepositInterceptorzqv.h"
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"
#include "funding/screens/activity/OVRINUnionEmailDepositInterceptorzqv.h"

void ovrin_registerActivityClasses() {
    OVRINRouterzqv::registerClass<OVRINUnionEmailDepositInterceptorzqv>(
        QStringLiteral("OVRINUnionEmailDepositInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINFirstDepositInterceptorzqv>(QStringLiteral("OVRINFirstDepositInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINFirstDepositViewControllerzqv>(
        QStringLiteral("OVRINFirstDepositViewControllerzqv"));
}

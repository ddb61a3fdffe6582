#include "funding/activity/OVRINActivityRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "funding/activity/OVRINFirstDepositInterceptorzqv.h"
#include "funding/activity/OVRINFirstDepositViewControllerzqv.h"

void ovrin_registerActivityClasses() {
    OVRINRouterzqv::registerClass<OVRINUnionEmailDepositInterceptorzqv>(
        QStringLiteral("OVRINUnionEmailDepositInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINFirstDepositInterceptorzqv>(QStringLiteral("OVRINFirstDepositInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINFirstDepositViewControllerzqv>(
        QStringLiteral("OVRINFirstDepositViewControllerzqv"));
}

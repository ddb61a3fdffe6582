/*
 * Hands three alert classes to the router, each under a string that spells its class name. The
 * strings are plain text the compiler does not compare with the types, so renaming a class leaves
 * its route name as it was.
 */
#include "market/screens/alerts/OVRINAlertsRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAlertHandlerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningAllViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningViewControllerzqv.h"

void ovrin_registerAlertsClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationWarningAlertHandlerzqv>(QStringLiteral("OVRINQuotationWarningAlertHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationWarningViewControllerzqv>(
        QStringLiteral("OVRINQuotationWarningViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationWarningAllViewControllerzqv>(
        QStringLiteral("OVRINQuotationWarningAllViewControllerzqv"));
}

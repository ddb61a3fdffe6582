#include "market/alerts/OVRINAlertsRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "market/alerts/OVRINQuotationWarningAlertHandlerzqv.h"
#include "market/alerts/OVRINQuotationWarningAllViewControllerzqv.h"
#include "market/alerts/OVRINQuotationWarningViewControllerzqv.h"

void ovrin_registerAlertsClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationWarningAlertHandlerzqv>(QStringLiteral("OVRINQuotationWarningAlertHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationWarningViewControllerzqv>(
        QStringLiteral("OVRINQuotationWarningViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationWarningAllViewControllerzqv>(
        QStringLiteral("OVRINQuotationWarningAllViewControllerzqv"));
}

#include "discover/screens/calendar/OVRINCalendarRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "discover/screens/calendar/OVRINCalendarDetailHandlerzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailViewControllerzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarViewControllerzqv.h"

void ovrin_registerCalendarClasses() {
    OVRINRouterzqv::registerClass<OVRINFinancialCalendarViewControllerzqv>(QStringLiteral("OVRINFinancialCalendarViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINFinancialCalendarDetailViewControllerzqv>(
        QStringLiteral("OVRINFinancialCalendarDetailViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCalendarDetailHandlerzqv>(QStringLiteral("OVRINCalendarDetailHandlerzqv"));
}

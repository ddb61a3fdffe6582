#include "discover/calendar/OVRINCalendarRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "discover/calendar/OVRINCalendarDetailHandlerzqv.h"
#include "discover/calendar/OVRINFinancialCalendarDetailViewControllerzqv.h"
#include "discover/calendar/OVRINFinancialCalendarViewControllerzqv.h"

void ovrin_registerCalendarClasses() {
    OVRINRouterzqv::registerClass<OVRINFinancialCalendarViewControllerzqv>(QStringLiteral("OVRINFinancialCalendarViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINFinancialCalendarDetailViewControllerzqv>(
        QStringLiteral("OVRINFinancialCalendarDetailViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCalendarDetailHandlerzqv>(QStringLiteral("OVRINCalendarDetailHandlerzqv"));
}

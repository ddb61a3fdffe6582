#include "discover/screens/calendar/OVRINCalendarDetailHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "discover/screens/calendar/CalendarScreens.h"
#include "platform/core/ModelJson.h"

bool OVRINCalendarDetailHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINCalendarDetailHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) {
    const QString json = OVRINRouterzqv::queryDicFromURL(url).value(QStringLiteral("jsonParam")).toString();
    const std::optional<OVRINFinancialCalendarListModelzqv> event = platform::modelFromJsonText<OVRINFinancialCalendarListModelzqv>(json);
    if (!event)
        return;
    // The route table's guard signs in first; a route without it still shows nothing to a guest.
    if (!calendar_screens::signedInOrLogin())
        return;
    calendar_screens::pushDetail(std::make_shared<OVRINFinancialCalendarListModelzqv>(*event));
}

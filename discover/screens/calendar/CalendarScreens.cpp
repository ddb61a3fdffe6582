#include "discover/screens/calendar/CalendarScreens.h"

#include "services/router/OVRINRouterzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarAddWarningSheetViewzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailViewControllerzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"

namespace calendar_screens {

bool signedInOrLogin() {
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        return true;
    OVRINRouterzqv::openURLString(
        OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")), nullptr);
    return false;
}

void pushDetail(const OVRINFinancialCalendarListModelPtr& event) {
    platform::NavigationController* navigation = CommonKit::currentNavigationViewController();
    if (!navigation || !event)
        return;
    auto detail = std::make_shared<OVRINFinancialCalendarDetailViewControllerzqv>();
    detail->setListModel(event);
    detail->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(detail, true);
}

void showRemindSheet(const OVRINFinancialCalendarListModelPtr& event) {
    if (!event)
        return;
    OVRINFinancialCalendarAddWarningSheetViewzqv* sheet =
        event->u_remindStatus() ? OVRINFinancialCalendarAddWarningSheetViewzqv::viewWithModel(event, true)
                                : OVRINFinancialCalendarAddWarningSheetViewzqv::viewWithModel(event);
    sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}

} // namespace calendar_screens

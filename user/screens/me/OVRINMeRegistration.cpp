/*
 * Feeds two lookup tables: page classes go into the router under string names, and table cell
 * classes go into the cell list by type alone. One plain function does it all, keeping no state
 * and checking nothing, so it has to run before a page or cell is first looked up.
 */
#include "user/screens/me/OVRINMeRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "user/screens/feedback/OVRINFeedbackViewControllerzqv.h"
#include "user/screens/me/OVRINMineUnloginViewControllerzqv.h"
#include "user/screens/me/OVRINUserViewControllerzqv.h"
#include "user/screens/customerservice/OVRINCustomeServiceListViewControllerzqv.h"
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"
#include "user/screens/settings/OVRINAboutUsViewControllerzqv.h"
#include "user/screens/settings/OVRINLanguageSettingViewControllerzqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/OVRINSettingViewControllerzqv.h"
#include "user/screens/settings/OVRINUserInfoViewControllerzqv.h"
#include "user/screens/settings/OVRINWriteOffInfoViewControllerzqv.h"

// Each string spells out the class given as the template argument. The compiler does not compare
// the two, so renaming a page class means changing its string here and wherever that name is
// looked up.
void ovrin_registerMeClasses() {
    OVRINRouterzqv::registerClass<OVRINMineUnloginViewControllerzqv>(QStringLiteral("OVRINMineUnloginViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserViewControllerzqv>(QStringLiteral("OVRINUserViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINSettingViewControllerzqv>(QStringLiteral("OVRINSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserInfoViewControllerzqv>(QStringLiteral("OVRINUserInfoViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINLanguageSettingViewControllerzqv>(
        QStringLiteral("OVRINLanguageSettingViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINAboutUsViewControllerzqv>(QStringLiteral("OVRINAboutUsViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCustomeServiceListViewControllerzqv>(
        QStringLiteral("OVRINCustomeServiceListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserAgentViewControllerzqv>(QStringLiteral("OVRINUserAgentViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINWriteOffInfoViewControllerzqv>(
        QStringLiteral("OVRINWriteOffInfoViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINFeedbackViewControllerzqv>(QStringLiteral("OVRINFeedbackViewControllerzqv"));
    // Cells carry no name string here. OVRINSettingLogoutTableViewCell has no include of its own;
    // its declaration arrives through one of the headers above.
    OVRINCellClasseszqv::add<OVRINSettingRowCellzqv>();
    OVRINCellClasseszqv::add<OVRINSettingLogoutTableViewCell>();
}

#include "user/me/OVRINMeRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "user/feedback/OVRINFeedbackViewControllerzqv.h"
#include "user/me/OVRINMineUnloginViewControllerzqv.h"
#include "user/me/OVRINUserViewControllerzqv.h"
#include "user/service/OVRINCustomeServiceListViewControllerzqv.h"
#include "user/service/OVRINUserAgentViewControllerzqv.h"
#include "user/settings/OVRINAboutUsViewControllerzqv.h"
#include "user/settings/OVRINLanguageSettingViewControllerzqv.h"
#include "user/settings/OVRINSettingRowCellzqv.h"
#include "user/settings/OVRINSettingViewControllerzqv.h"
#include "user/settings/OVRINUserInfoViewControllerzqv.h"
#include "user/settings/OVRINWriteOffInfoViewControllerzqv.h"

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
    OVRINCellClasseszqv::add<OVRINSettingRowCellzqv>();
    OVRINCellClasseszqv::add<OVRINSettingLogoutTableViewCell>();
}

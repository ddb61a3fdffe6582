#include "rewards/bonuspages/OVRINRewardsRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "rewards/bonuspages/OVRINGroupCellzqv.h"
#include "rewards/bonuspages/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusRulesViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserFriendsHelpViewControllerzqv.h"

void ovrin_registerRewardsClasses() {
    OVRINRouterzqv::registerClass<OVRINUserBonusViewControllerzqv>(QStringLiteral("OVRINUserBonusViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserBonusHistoryViewControllerzqv>(QStringLiteral("OVRINUserBonusHistoryViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserBonusRulesViewControllerzqv>(QStringLiteral("OVRINUserBonusRulesViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserFriendsHelpViewControllerzqv>(QStringLiteral("OVRINUserFriendsHelpViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGroupViewControllerzqv>(QStringLiteral("OVRINGroupViewControllerzqv"));
}

#include "rewards/bonuspages/OVRINRewardsRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "rewards/bonuspages/OVRINGroupCellzqv.h"
#include "rewards/bonuspages/OVRINMessageBonusCashbackPagerViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusRulesViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserBonusViewControllerzqv.h"
#include "rewards/bonuspages/OVRINUserFriendsHelpViewControllerzqv.h"
#include "rewards/couponpages/OVRINCouponsViewControllerzqv.h"

void ovrin_registerRewardsClasses() {
    OVRINRouterzqv::registerClass<OVRINUserBonusViewControllerzqv>(QStringLiteral("OVRINUserBonusViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserBonusHistoryViewControllerzqv>(QStringLiteral("OVRINUserBonusHistoryViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserBonusRulesViewControllerzqv>(QStringLiteral("OVRINUserBonusRulesViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINUserFriendsHelpViewControllerzqv>(QStringLiteral("OVRINUserFriendsHelpViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGroupViewControllerzqv>(QStringLiteral("OVRINGroupViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCouponsViewControllerzqv>(QStringLiteral("OVRINCouponsViewControllerzqv"));
    // The message centre's bonus pager shows it as its cashback tab.
    OVRINRouterzqv::registerClass<OVRINMessageBonusCashbackPagerViewControllerzqv>(
        QStringLiteral("OVRINMessageBonusCashbackPagerViewControllerzqv"));
}

#include "rewards/screens/route/OVRINRewardsRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "rewards/screens/bonuscentre/OVRINGroupViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINMessageBonusCashbackPagerViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusHistoryViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusRulesViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusViewControllerzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserFriendsHelpViewControllerzqv.h"
#include "rewards/screens/couponcentre/OVRINCouponsViewControllerzqv.h"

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

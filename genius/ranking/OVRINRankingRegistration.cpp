#include "genius/ranking/OVRINRankingRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "genius/ranking/OVRINCommunityViewControllerzqv.h"
#include "genius/ranking/OVRINRankHandlerzqv.h"
#include "genius/ranking/OVRINRankPagerViewControllerzqv.h"
#include "genius/ranking/OVRINStatisticsViewControllerzqv.h"

void ovrin_registerRankingClasses() {
    OVRINRouterzqv::registerClass<OVRINRankHandlerzqv>(QStringLiteral("OVRINRankHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINRankPagerViewControllerzqv>(QStringLiteral("OVRINRankPagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCommunityViewControllerzqv>(QStringLiteral("OVRINCommunityViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINStatisticsViewControllerzqv>(QStringLiteral("OVRINStatisticsViewControllerzqv"));
}

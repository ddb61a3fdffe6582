/*
 * Hands four classes to the router, each under a string name by which it can be found; it has to
 * run before any of those names is looked up.
 */
#include "genius/screens/ranking/OVRINRankingRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "genius/screens/ranking/OVRINCommunityViewControllerzqv.h"
#include "genius/screens/ranking/OVRINRankHandlerzqv.h"
#include "genius/screens/ranking/OVRINRankPagerViewControllerzqv.h"
#include "genius/screens/ranking/OVRINStatisticsViewControllerzqv.h"

void ovrin_registerRankingClasses() {
    // The string is not checked against the class by the compiler, so renaming a class means
    // changing both.
    OVRINRouterzqv::registerClass<OVRINRankHandlerzqv>(QStringLiteral("OVRINRankHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINRankPagerViewControllerzqv>(QStringLiteral("OVRINRankPagerViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINCommunityViewControllerzqv>(QStringLiteral("OVRINCommunityViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINStatisticsViewControllerzqv>(QStringLiteral("OVRINStatisticsViewControllerzqv"));
}

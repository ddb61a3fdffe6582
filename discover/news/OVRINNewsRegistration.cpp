#include "discover/news/OVRINNewsRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "discover/news/OVRINHomeAnalyzeSubscribeAlertzqv.h"
#include "discover/news/OVRINHomeAnalyzeViewControllerzqv.h"
#include "discover/news/OVRINHomeNewsViewControllerzqv.h"
#include "discover/news/OVRINIntelligenceViewController.h"

void ovrin_registerNewsClasses() {
    OVRINRouterzqv::registerClass<OVRINHomeAnalyzeViewControllerzqv>(QStringLiteral("OVRINHomeAnalyzeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHomeNewsViewControllerzqv>(QStringLiteral("OVRINHomeNewsViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINIntelligenceViewController>(QStringLiteral("OVRINIntelligenceViewController"));
    OVRINRouterzqv::registerClass<OVRINAnalyzeSubscribeAlertHandlerzqv>(QStringLiteral("OVRINAnalyzeSubscribeAlertHandlerzqv"));
}

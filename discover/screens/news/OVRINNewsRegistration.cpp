/*
 * Makes three news screens and the subscription alert handler known to the router by name, so that
 * they can be opened without their callers including these headers.
 */
#include "discover/screens/news/OVRINNewsRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "discover/screens/news/OVRINAnalyzeSubscribeAlertHandlerzqv.h"
#include "discover/screens/news/OVRINHomeAnalyzeViewControllerzqv.h"
#include "discover/screens/news/OVRINHomeNewsViewControllerzqv.h"
#include "discover/screens/news/OVRINIntelligenceViewController.h"

void ovrin_registerNewsClasses() {
    // Each string is spelled exactly like its class. It is the key for the lookup, so renaming a
    // class here doesn't change the name callers must use.
    OVRINRouterzqv::registerClass<OVRINHomeAnalyzeViewControllerzqv>(QStringLiteral("OVRINHomeAnalyzeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHomeNewsViewControllerzqv>(QStringLiteral("OVRINHomeNewsViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINIntelligenceViewController>(QStringLiteral("OVRINIntelligenceViewController"));
    OVRINRouterzqv::registerClass<OVRINAnalyzeSubscribeAlertHandlerzqv>(QStringLiteral("OVRINAnalyzeSubscribeAlertHandlerzqv"));
}

/*
 * Connects the home screens to the code that reaches them indirectly: the router gets classes
 * under string names, and the alert presenter gets its implementation. It has to run before a
 * screen is requested by one of these names.
 */
#include "home/screens/page/OVRINHomeRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "home/screens/alert/HomeAlertScreensPresenter.h"
#include "home/screens/guide/OVRINNewNewbieGuideViewControllerzqv.h"
#include "home/screens/guide/OVRINNewbieGuideViewControllerzqv.h"
#include "home/screens/guide/OVRINTradeNewbieGuideViewControllerzqv.h"
#include "home/screens/page/OVRINHomeTranscationViewControllerzqv.h"
#include "home/screens/page/OVRINHomeViewControllerzqv.h"
#include "home/core/queue/OVRINHomeAlertManagerzqv.h"

void ovrin_registerHomeClasses() {
    // The string is the lookup key and is independent of the type beside it. Renaming a class
    // leaves the key as it was, and changing the key breaks callers that use the old one.
    OVRINRouterzqv::registerClass<OVRINHomeViewControllerzqv>(QStringLiteral("OVRINHomeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHomeTranscationViewControllerzqv>(
        QStringLiteral("OVRINHomeTranscationViewControllerzqv"));
    // The guides, which the symbol page and the trade settings make by name.
    OVRINRouterzqv::registerClass<OVRINNewNewbieGuideViewControllerzqv>(QStringLiteral("OVRINNewNewbieGuideViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINNewbieGuideViewControllerzqv>(QStringLiteral("OVRINNewbieGuideViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeNewbieGuideViewControllerzqv>(
        QStringLiteral("OVRINTradeNewbieGuideViewControllerzqv"));
    HomeAlertPresenter::install(std::make_shared<HomeAlertScreensPresenter>());
}

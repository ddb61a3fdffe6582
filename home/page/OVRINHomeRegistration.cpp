#include "home/page/OVRINHomeRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "home/alert/HomeAlertScreensPresenter.h"
#include "home/guide/OVRINNewbieGuideViewControllerzqv.h"
#include "home/guide/OVRINTradeNewbieGuideViewControllerzqv.h"
#include "home/page/OVRINHomeTranscationViewControllerzqv.h"
#include "home/page/OVRINHomeViewControllerzqv.h"
#include "home/queue/OVRINHomeAlertManagerzqv.h"

void ovrin_registerHomeClasses() {
    OVRINRouterzqv::registerClass<OVRINHomeViewControllerzqv>(QStringLiteral("OVRINHomeViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINHomeTranscationViewControllerzqv>(
        QStringLiteral("OVRINHomeTranscationViewControllerzqv"));
    // The guides, which the symbol page and the trade settings make by name.
    OVRINRouterzqv::registerClass<OVRINNewNewbieGuideViewControllerzqv>(QStringLiteral("OVRINNewNewbieGuideViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINNewbieGuideViewControllerzqv>(QStringLiteral("OVRINNewbieGuideViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeNewbieGuideViewControllerzqv>(
        QStringLiteral("OVRINTradeNewbieGuideViewControllerzqv"));
    OVRINHomeAlertManagerzqv::setPresenter(std::make_shared<HomeAlertScreensPresenter>());
}

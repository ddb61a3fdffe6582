#include "genius/copy/OVRINGeniusRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "genius/copy/GeniusScreensPresenter.h"
#include "genius/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/orders/OVRINGeniusOrderDetailViewControllerzqv.h"
#include "genius/profile/OVRINGeniusInfoViewControllerzqv.h"
#include "genius/records/OVRINGeniusRecordViewControllerzqv.h"
#include "genius/records/OVRINGeniusTranscationDataViewControllerzqv.h"

void ovrin_registerGeniusClasses() {
    OVRINRouterzqv::registerClass<OVRINGeniusFollowViewControllerzqv>(QStringLiteral("OVRINGeniusFollowViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusOrderDetailViewControllerzqv>(
        QStringLiteral("OVRINGeniusOrderDetailViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusMyFollowedViewControllerzqv>(
        QStringLiteral("OVRINGeniusMyFollowedViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusMyFocusedViewControllerzqv>(
        QStringLiteral("OVRINGeniusMyFocusedViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusInfoViewControllerzqv>(QStringLiteral("OVRINGeniusInfoViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusTranscationDataViewControllerzqv>(
        QStringLiteral("OVRINGeniusTranscationDataViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusRecordViewControllerzqv>(QStringLiteral("OVRINGeniusRecordViewControllerzqv"));
    OVRINGeniusManagerzqv::setPresenter(std::make_shared<GeniusScreensPresenter>());
}

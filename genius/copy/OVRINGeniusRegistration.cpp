#include "genius/copy/OVRINGeniusRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "genius/copy/GeniusScreensPresenter.h"
#include "genius/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/orders/OVRINGeniusOrderDetailViewControllerzqv.h"

void ovrin_registerGeniusClasses() {
    OVRINRouterzqv::registerClass<OVRINGeniusFollowViewControllerzqv>(QStringLiteral("OVRINGeniusFollowViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusOrderDetailViewControllerzqv>(
        QStringLiteral("OVRINGeniusOrderDetailViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusMyFollowedViewControllerzqv>(
        QStringLiteral("OVRINGeniusMyFollowedViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusMyFocusedViewControllerzqv>(
        QStringLiteral("OVRINGeniusMyFocusedViewControllerzqv"));
    OVRINGeniusManagerzqv::setPresenter(std::make_shared<GeniusScreensPresenter>());
}

/*
 * Ties seven view controller classes to string keys in the router, then hands the copy-trading
 * presenter a shared instance of the screens' implementation.
 */
#include "genius/screens/route/OVRINGeniusRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "genius/screens/copy/GeniusScreensPresenter.h"
#include "genius/screens/feed/OVRINGeniusFollowViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusRecordViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataViewControllerzqv.h"

void ovrin_registerGeniusClasses() {
    // Each key repeats its class's name letter for letter. The template argument is checked by the
    // compiler but the string is not, so renaming a class means changing its key and whatever
    // looks it up by that text.
    OVRINRouterzqv::registerClass<OVRINGeniusFollowViewControllerzqv>(QStringLiteral("OVRINGeniusFollowViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusOrderDetailViewControllerzqv>(
        QStringLiteral("OVRINGeniusOrderDetailViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusMyFollowedViewControllerzqv>(
        QStringLiteral("OVRINGeniusMyFollowedViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusMyFocusedViewControllerzqv>(
        QStringLiteral("OVRINGeniusMyFocusedViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusInfoViewControllerzqv>(QStringLiteral("OVRINGeniusInfoViewControllerzqv"));
    // The spelling "Transcation" is part of the key, so correcting it here alone would break
    // lookups by the present name.
    OVRINRouterzqv::registerClass<OVRINGeniusTranscationDataViewControllerzqv>(
        QStringLiteral("OVRINGeniusTranscationDataViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINGeniusRecordViewControllerzqv>(QStringLiteral("OVRINGeniusRecordViewControllerzqv"));
    // The presenter is passed as a shared pointer, and no reference to it is kept here.
    OVRINGeniusPresenter::install(std::make_shared<GeniusScreensPresenter>());
}

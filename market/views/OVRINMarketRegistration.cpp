#include "market/views/OVRINMarketRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "market/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "market/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/views/OVRINQuotationDetailHandlerzqv.h"

void ovrin_registerMarketClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationDetailHandlerzqv>(QStringLiteral("OVRINQuotationDetailHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationDetailPagerControllerzqv>(
        QStringLiteral("OVRINQuotationDetailPagerControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationSettingViewControllerzqv>(
        QStringLiteral("OVRINQuotationSettingViewControllerzqv"));
}

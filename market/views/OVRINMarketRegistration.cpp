#include "market/views/OVRINMarketRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "market/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "market/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/symbol/OVRINRoomQuotationChangeViewzqv.h"
#include "market/views/OVRINQuotationDetailHandlerzqv.h"
#include "platform/core/TypeRegistry.h"

void ovrin_registerMarketClasses() {
    OVRINRouterzqv::registerClass<OVRINQuotationDetailHandlerzqv>(QStringLiteral("OVRINQuotationDetailHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationDetailPagerControllerzqv>(
        QStringLiteral("OVRINQuotationDetailPagerControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINQuotationSettingViewControllerzqv>(
        QStringLiteral("OVRINQuotationSettingViewControllerzqv"));
    // The symbol switcher other areas' screens open by name (the live room's market button).
    platform::TypeRegistry::shared().add<platform::View, OVRINRoomQuotationChangeViewzqv>(
        OVRINRoomQuotationChangeViewzqv::kRegisteredName);
}

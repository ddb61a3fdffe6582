#include "market/views/OVRINMarketRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "app/shell/OVRINShellHooks.h"
#include "market/manager/OVRINQuotationManagerzqv.h"
#include "market/settings/OVRINQuotationSettingManagerzqv.h"
#include "market/settings/OVRINQuotationSettingViewControllerzqv.h"
#include "market/socket/OVRINQuotationSocketzqv.h"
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

void ovrin_installMarketHooks() {
    OVRINShellHooks& hooks = OVRINShellHooks::shared();
    hooks.createQuoteSettings = [] { OVRINQuotationSettingManagerzqv::shared(); };
    hooks.connectMarketSocket = [] { OVRINQuotationSocketzqv::sharedInstance().connect(); };
    hooks.configQuotationManager = [] { OVRINQuotationManagerzqv::sharedInstance().config(); };
    hooks.updateQuoteGroup = [](const QString& groupId) { OVRINQuotationSocketzqv::sharedInstance().updateGroup(groupId); };
    hooks.resetQuotationManager = [] { OVRINQuotationManagerzqv::sharedInstance().reset(); };
}

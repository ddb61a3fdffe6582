#include "market/screens/views/OVRINMarketRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPagerControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationHorizonDetailViewControllerzqv.h"
#include "market/screens/symbol/OVRINRoomQuotationChangeViewzqv.h"
#include "market/screens/views/OVRINQuotationDetailHandlerzqv.h"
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
    // The landscape chart of every page showing one symbol's chart (the symbol page, the
    // position page); a symbol switch there also switches the symbol page's pager.
    OVRINBaseQuotationDetailViewControllerzqv::setLandscapeChartMaker(
        [](OVRINBaseQuotationDetailViewControllerzqv& portrait, std::function<void()> onClose) {
            auto page = std::make_shared<OVRINQuotationHorizonDetailViewControllerzqv>(*portrait.symbolModel(),
                                                                                    portrait.chartContentView());
            if (auto* symbolPage = qobject_cast<OVRINQuotationDetailViewControllerzqv*>(&portrait))
                page->setWeakPager(symbolPage->weakSuperVC());
            page->setOnCloseBlock(std::move(onClose));
            return page;
        });
}

#include "charts/indicators/OVRINIndicatorRegistration.h"

#include "charts/indicators/OVRINATRLayerzqv.h"
#include "charts/indicators/OVRINBBILayerzqv.h"
#include "charts/indicators/OVRINBOLLLayerzqv.h"
#include "charts/indicators/OVRINChartIndexTableViewzqv.h"
#include "charts/indicators/OVRINEMALayerzqv.h"
#include "charts/indicators/OVRINKDJLayerzqv.h"
#include "charts/indicators/OVRINMACDLayerzqv.h"
#include "charts/indicators/OVRINMALayerzqv.h"
#include "charts/indicators/OVRINMAVOLLayerzqv.h"
#include "charts/indicators/OVRINMIKELayerzqv.h"
#include "charts/indicators/OVRINRSILayerzqv.h"
#include "charts/indicators/OVRINQuotationIndicatorSettingViewControllerzqv.h"
#include "charts/indicators/TDLayer.h"
#include "app/router/OVRINRouterzqv.h"
#include "platform/core/TypeRegistry.h"

namespace {
template <class T>
void registerIndexLayer() {
    platform::TypeRegistry::shared().add<KLineIndexLayer, T>(QString::fromLatin1(T::staticMetaObject.className()));
}
} // namespace

void ovrin_registerIndicatorClasses() {
    registerIndexLayer<OVRINMALayerzqv>();
    registerIndexLayer<OVRINEMALayerzqv>();
    registerIndexLayer<OVRINBOLLLayerzqv>();
    registerIndexLayer<OVRINMACDLayerzqv>();
    registerIndexLayer<OVRINKDJLayerzqv>();
    registerIndexLayer<OVRINRSILayerzqv>();
    registerIndexLayer<OVRINATRLayerzqv>();
    registerIndexLayer<OVRINBBILayerzqv>();
    registerIndexLayer<OVRINMIKELayerzqv>();
    registerIndexLayer<OVRINMAVOLLayerzqv>();
    registerIndexLayer<TDLayer>();
    platform::TypeRegistry::shared().add<KLineIndexListView, OVRINChartIndexTableViewzqv>(kKLineIndexListClassName);
    OVRINRouterzqv::registerClass<OVRINQuotationIndicatorSettingViewControllerzqv>(
        QStringLiteral("OVRINQuotationIndicatorSettingViewControllerzqv"));
}

#include "charts/indicators/OVRINIndicatorRegistration.h"

#include "charts/layers/OVRINATRLayerzqv.h"
#include "charts/layers/OVRINBBILayerzqv.h"
#include "charts/layers/OVRINBOLLLayerzqv.h"
#include "charts/indicators/OVRINChartIndexTableViewzqv.h"
#include "charts/layers/OVRINEMALayerzqv.h"
#include "charts/layers/OVRINKDJLayerzqv.h"
#include "charts/layers/OVRINMACDLayerzqv.h"
#include "charts/layers/OVRINMALayerzqv.h"
#include "charts/layers/OVRINMAVOLLayerzqv.h"
#include "charts/layers/OVRINMIKELayerzqv.h"
#include "charts/layers/OVRINRSILayerzqv.h"
#include "charts/indicators/OVRINQuotationIndicatorSettingViewControllerzqv.h"
#include "charts/layers/TDLayer.h"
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
    OVRINRouterzqv::registerClass<OVRINQuotationIndicatorSettingViewControllerzqv>(kIndicatorSettingsPageClassName);
}

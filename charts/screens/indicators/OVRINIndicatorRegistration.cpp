#include "charts/screens/indicators/OVRINIndicatorRegistration.h"

#include "charts/bases/layers/OVRINATRLayerzqv.h"
#include "charts/bases/layers/OVRINBBILayerzqv.h"
#include "charts/bases/layers/OVRINBOLLLayerzqv.h"
#include "charts/screens/indicators/OVRINChartIndexTableViewzqv.h"
#include "charts/bases/layers/OVRINEMALayerzqv.h"
#include "charts/bases/layers/OVRINKDJLayerzqv.h"
#include "charts/bases/layers/OVRINMACDLayerzqv.h"
#include "charts/bases/layers/OVRINMALayerzqv.h"
#include "charts/bases/layers/OVRINMAVOLLayerzqv.h"
#include "charts/bases/layers/OVRINMIKELayerzqv.h"
#include "charts/bases/layers/OVRINRSILayerzqv.h"
#include "charts/screens/indicators/OVRINQuotationIndicatorSettingViewControllerzqv.h"
#include "charts/bases/layers/TDLayer.h"
#include "services/router/OVRINRouterzqv.h"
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

#include "app/floating/OVRINFloatingRegistration.h"

#include "app/floating/OVRINSymbolDetailPlaceholderViewControllerzqv.h"
#include "app/router/OVRINRouterzqv.h"

void ovrin_registerFloatingClasses() {
    const QString detailPage = QStringLiteral("OVRINQuotationDetailPagerControllerzqv");
    if (!platform::TypeRegistry::shared().contains(detailPage))
        OVRINRouterzqv::registerClass<OVRINSymbolDetailPlaceholderViewControllerzqv>(detailPage);
}

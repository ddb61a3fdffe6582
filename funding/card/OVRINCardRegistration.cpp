#include "funding/card/OVRINCardRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "funding/card/OVRINCardListViewControllerzqv.h"

void ovrin_registerCardClasses() {
    OVRINRouterzqv::registerClass<OVRINCardListViewControllerzqv>(QStringLiteral("OVRINCardListViewControllerzqv"));
}

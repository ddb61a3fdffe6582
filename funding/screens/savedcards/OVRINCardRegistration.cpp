#include "funding/screens/savedcards/OVRINCardRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/savedcards/OVRINCardListViewControllerzqv.h"

void ovrin_registerCardClasses() {
    OVRINRouterzqv::registerClass<OVRINCardListViewControllerzqv>(QStringLiteral("OVRINCardListViewControllerzqv"));
}

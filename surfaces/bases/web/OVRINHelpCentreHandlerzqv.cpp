#include "surfaces/bases/web/OVRINHelpCentreHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"

bool OVRINHelpCentreHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINHelpCentreHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    OVRINRouterzqv::openURLString(OVRINH5Url::helpUrl(), nullptr);
}

#include "app/web/OVRINHelpCentreHandlerzqv.h"

#include "app/router/OVRINRouterzqv.h"
#include "app/web/OVRINH5Url.h"

bool OVRINHelpCentreHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    return true;
}

void OVRINHelpCentreHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl&, const OVRINRouterItemzqv&) {
    OVRINRouterzqv::openURLString(OVRINH5Url::helpUrl(), nullptr);
}

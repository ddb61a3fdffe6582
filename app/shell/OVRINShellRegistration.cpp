#include "app/shell/OVRINShellRegistration.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "app/shell/OVRINAppTabHandlerzqv.h"
#include "app/shell/OVRINTradeAccountsHandlerzqv.h"

void ovrin_registerShellClasses() {
    OVRINRouterzqv::registerClass<OVRINAppTabHandlerzqv>(QStringLiteral("OVRINAppTabHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeAccountsHandlerzqv>(QStringLiteral("OVRINTradeAccountsHandlerzqv"));
}

/*
 * Gives the router the shell's two handler classes under string names that must match those in the
 * route table.
 */
#include "shell/OVRINShellRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "shell/OVRINAppTabHandlerzqv.h"
#include "shell/OVRINTradeAccountsHandlerzqv.h"

void ovrin_registerShellClasses() {
    OVRINRouterzqv::registerClass<OVRINAppTabHandlerzqv>(QStringLiteral("OVRINAppTabHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINTradeAccountsHandlerzqv>(QStringLiteral("OVRINTradeAccountsHandlerzqv"));
}

/*
 * Registers two page classes with the router, each under a string equal to its class name, which
 * must stay in step with the route table, and installs remit_payer's sign-out clearing.
 */
#include "funding/screens/usdt/OVRINUSDTRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/core/offlineorders/OVRINRemitProofStore.h"
#include "funding/screens/remit/OVRINRemitInfoViewControllerzqv.h"
#include "funding/screens/usdt/OVRINUSDTListViewControllerzqv.h"

void ovrin_registerOfflineDepositClasses() {
    OVRINRouterzqv::registerClass<OVRINUSDTListViewControllerzqv>(QStringLiteral("OVRINUSDTListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINRemitInfoViewControllerzqv>(QStringLiteral("OVRINRemitInfoViewControllerzqv"));
    remit_payer::installSignOutClearing();
}

#include "funding/usdt/OVRINUSDTRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "funding/orders/OVRINRemitProofStore.h"
#include "funding/remit/OVRINRemitInfoViewControllerzqv.h"
#include "funding/usdt/OVRINUSDTListViewControllerzqv.h"

void ovrin_registerOfflineDepositClasses() {
    OVRINRouterzqv::registerClass<OVRINUSDTListViewControllerzqv>(QStringLiteral("OVRINUSDTListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINRemitInfoViewControllerzqv>(QStringLiteral("OVRINRemitInfoViewControllerzqv"));
    remit_payer::installSignOutClearing();
}

#include "funding/screens/deposit/OVRINDepositArrivedAlertHandlerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "services/router/OVRINURLQueryHelperzqv.h"
#include "funding/screens/deposit/OVRINArriveDepositAlertzqv.h"
#include "funding/core/payment/OVRINDepositArrivedPushes.h"
#include "platform/core/Log.h"

bool OVRINDepositArrivedAlertHandlerzqv::ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&,
                                                                                    const OVRINRouterItemzqv&) {
    return true;
}

void OVRINDepositArrivedAlertHandlerzqv::ovrin_customePageOpenHandleWithURL(const QUrl& url,
                                                                            const OVRINRouterItemzqv&) {
    if (!OVRINDepositArrivedPushes::shared().take(url)) {
        platform::Log::info(QStringLiteral("deposit"),
                            QStringLiteral("a deposit-arrived link no push brought is ignored"));
        return;
    }
    const QVariantMap query = OVRINURLQueryHelperzqv::queryDicFromURL(url);
    OVRINArriveDepositAlertzqv::viewWithModel(OVRINArriveDepositInfoModelzqv::fromQuery(query))
        ->showAlertViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}

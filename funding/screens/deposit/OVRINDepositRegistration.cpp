#include "funding/screens/deposit/OVRINDepositRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/screens/deposit/OVRINDepositArrivedAlertHandlerzqv.h"
#include "funding/screens/deposit/OVRINPaymentProblemViewController.h"

void ovrin_registerDepositClasses() {
    OVRINRouterzqv::registerClass<OVRINChannelListViewControllerzqv>(
        QStringLiteral("OVRINChannelListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINDepositArrivedAlertHandlerzqv>(
        QStringLiteral("OVRINDepositArrivedAlertHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINPaymentProblemViewController>(
        QStringLiteral("OVRINPaymentProblemViewController"));
}

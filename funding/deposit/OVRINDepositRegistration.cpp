#include "funding/deposit/OVRINDepositRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "funding/deposit/OVRINChannelListViewControllerzqv.h"
#include "funding/deposit/OVRINDepositArrivedAlertHandlerzqv.h"
#include "funding/deposit/OVRINPaymentProblemViewController.h"

void ovrin_registerDepositClasses() {
    OVRINRouterzqv::registerClass<OVRINChannelListViewControllerzqv>(
        QStringLiteral("OVRINChannelListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINDepositArrivedAlertHandlerzqv>(
        QStringLiteral("OVRINDepositArrivedAlertHandlerzqv"));
    OVRINRouterzqv::registerClass<OVRINPaymentProblemViewController>(
        QStringLiteral("OVRINPaymentProblemViewController"));
}

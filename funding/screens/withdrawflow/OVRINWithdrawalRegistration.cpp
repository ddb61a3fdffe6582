#include "funding/screens/withdrawflow/OVRINWithdrawalRegistration.h"

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/fundrecords/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINFundingRecordListszqv.h"
#include "funding/screens/fundrecords/OVRINVashelAuditResultViewControllerzqv.h"
#include "funding/screens/fundrecords/OVRINVashelRecordListViewControllerzqv.h"
#include "funding/screens/withdrawflow/OVRINDrawChannelListViewControllerzqv.h"
#include "funding/screens/withdrawflow/OVRINWithdrawalInterceptorszqv.h"

void ovrin_registerWithdrawalClasses() {
    OVRINRouterzqv::registerClass<OVRINDepositInterceptorzqv>(QStringLiteral("OVRINDepositInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINWithdrawalInterceptorzqv>(QStringLiteral("OVRINWithdrawalInterceptorzqv"));
    OVRINRouterzqv::registerClass<OVRINDrawChannelListViewControllerzqv>(
        QStringLiteral("OVRINDrawChannelListViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINDrawAuditResultViewControllerzqv>(
        QStringLiteral("OVRINDrawAuditResultViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINVashelHistoryViewControllerzqv>(QStringLiteral("OVRINVashelHistoryViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINVashelAuditResultViewControllerzqv>(
        QStringLiteral("OVRINVashelAuditResultViewControllerzqv"));
    OVRINRouterzqv::registerClass<OVRINVashelRecordListViewControllerzqv>(
        QStringLiteral("OVRINVashelRecordListViewControllerzqv"));
}

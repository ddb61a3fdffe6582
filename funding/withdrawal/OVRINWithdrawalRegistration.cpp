#include "funding/withdrawal/OVRINWithdrawalRegistration.h"

#include "app/router/OVRINRouterzqv.h"
#include "funding/records/OVRINDrawAuditResultViewControllerzqv.h"
#include "funding/records/OVRINFundingRecordListszqv.h"
#include "funding/records/OVRINVashelAuditResultViewControllerzqv.h"
#include "funding/records/OVRINVashelRecordListViewControllerzqv.h"
#include "funding/withdrawal/OVRINDrawChannelListViewControllerzqv.h"
#include "funding/withdrawal/OVRINWithdrawalInterceptorszqv.h"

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

#include "funding/core/offlineorders/OVRINBaseRemitModelzqv.h"

#include "funding/core/payment/OVRINVashelHelperzqv.h"

namespace {
constexpr qint64 kRemitSucceeded = 4;
}

void OVRINBaseRemitModelzqv::didReadJson(const QJsonObject&) {
    u_remitStatus = OVRINVashelHelperzqv::ovrin_vashelOrderStatusWithStatuString(remittanceStatus);
}

QString OVRINBaseRemitModelzqv::u_orderRecharge() const {
    return u_remitStatus == kRemitSucceeded ? actualRecharge : orderRecharge;
}

QString OVRINBaseRemitModelzqv::u_orderMoney() const {
    return u_remitStatus == kRemitSucceeded ? actualMoney : orderMoney;
}

#pragma once

#include "funding/core/offlineorders/OVRINBaseRemitModelzqv.h"

// A bank-remittance order: the receiving bank account and the remitter's proof.
struct OVRINRemitListModelzqv : OVRINBaseRemitModelzqv {
    QString receiptAccountName;
    QString receiptBank;
    QString receiptCardNo;
    QString receiptBranch;
    QString userActualMoney;
    QString userCardNo;
    QString userName;
    double userTime = 0;
    QString swiftCode;
    QString ifscCode;

    OVRIN_MODEL_DERIVED(OVRINRemitListModelzqv, OVRINBaseRemitModelzqv, OVRIN_FIELD(receiptAccountName),
                        OVRIN_FIELD(receiptBank), OVRIN_FIELD(receiptCardNo), OVRIN_FIELD(receiptBranch),
                        OVRIN_FIELD(userActualMoney), OVRIN_FIELD(userCardNo), OVRIN_FIELD(userName),
                        OVRIN_FIELD(userTime), OVRIN_FIELD(swiftCode), OVRIN_FIELD(ifscCode))

    void encodeWithCoder(QJsonObject& coder) const { coder = remit_archive::encode(*this); }
    void initWithCoder(const QJsonObject& coder) { remit_archive::decode(*this, coder); }
};

using OVRINRemitListModelPtr = std::shared_ptr<OVRINRemitListModelzqv>;
